// Registers the daily reward components with the scene loader.
#pragma once

namespace henna::game {

void RegisterRewardsComponents();

}  // namespace henna::game
