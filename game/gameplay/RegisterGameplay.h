#pragma once

namespace henna::game {

/// The level framework's controllers and the enemy spawner.
void RegisterGameplayComponents();

}  // namespace henna::game
