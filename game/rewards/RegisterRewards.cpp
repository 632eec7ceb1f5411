/*
 * Binds the three daily reward component types to the names the registry knows them by, and lists
 * four of the window's methods under string names.
 */
#include "game/rewards/RegisterRewards.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewardsFacility.h"
#include "game/rewards/DailyRewardsInterface.h"

namespace henna::game {

void RegisterRewardsComponents() {
    ComponentRegistry::Register<DailyRewardsFacility>("DailyRewardsFacility");
    ComponentRegistry::Register<DailyRewardUI>("DailyRewardUI");
    // Renaming one of these methods leaves its string as it was, so what refers to the string
    // keeps working.
    ComponentRegistry::Register<DailyRewardsInterface>("DailyRewardsInterface")
        .Method("ShowWindow", &DailyRewardsInterface::ShowWindow)
        .Method("ClaimReward", &DailyRewardsInterface::ClaimReward)
        .Method("CloseReward", &DailyRewardsInterface::CloseReward)
        .Method("CloseWindow", &DailyRewardsInterface::CloseWindow);
}

}  // namespace henna::game
