// Registers the splash screen and the coin counter for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterLoadingAndCoinsComponents();

}  // namespace henna::game
