// Registers the story subsystem's components (tool dragging and its tap-to-use switch, the task
// scenes, the wedding finale) for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterStoryComponents();

}  // namespace henna::game
