#pragma once

namespace henna::game {

/// The guard mini-game's components (level content of the gameplay scene).
void RegisterGuardComponents();

}  // namespace henna::game
