// Registers the small UI animators for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterUiAnimComponents();

}  // namespace henna::game
