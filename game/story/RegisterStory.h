// Registers the story subsystem's components (tool dragging, the task scenes) for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterStoryComponents();

}  // namespace henna::game
