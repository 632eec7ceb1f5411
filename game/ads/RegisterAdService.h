// Registers the ad service's component types (KelvaneSDK, NoVideoPanel) for scene files.
#pragma once

namespace henna::game {

/// Safe to call more than once.
void RegisterAdServiceComponents();

}  // namespace henna::game
