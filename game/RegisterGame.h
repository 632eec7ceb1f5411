// Registers every component type of the game for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterGameComponents();

}  // namespace henna::game
