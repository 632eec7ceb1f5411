#include "game/rewards/DailyRewardsFacility.h"

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace henna::game {

sdk::RewardStore PrefsRewardStore() {
    sdk::RewardStore store;
    store.hasKey = [](const std::string& key) { return Prefs::HasKey(key); };
    store.getInt = [](const std::string& key) { return Prefs::FindInt(key); };
    store.setInt = [](const std::string& key, int value) { Prefs::SetInt(key, value); };
    store.getString = [](const std::string& key) { return Prefs::FindString(key); };
    store.setString = [](const std::string& key, const std::string& value) {
        Prefs::SetString(key, value);
    };
    store.deleteKey = [](const std::string& key) { Prefs::DeleteKey(key); };
    store.save = [] { Prefs::Save(); };
    store.whyNotKept = [] { return Prefs::WhyNotSaved(); };
    return store;
}

void DailyRewardsFacility::Awake() {
    if (!facility_) Build();
}

sdk::DailyRewards* DailyRewardsFacility::facility() {
    if (!facility_) Build();
    return facility_.get();
}

void DailyRewardsFacility::Build() {
    sdk::DailyRewardsConfig config;
    for (const RewardDay& day : rewards)
        config.rewards.push_back({day.unit, day.reward, day.sprite.name});
    config.keepOpen = keepOpen;
    config.instanceNumber = instanceNumber;
    config.worldClockUrl = worldClockUrl;
    facility_ = std::make_unique<sdk::DailyRewards>(std::move(config), PrefsRewardStore(),
                                                    [] { return Clock::UtcNow(); });
    facility_->onProblem = [](const std::string& message) { Log::Warning(message); };
}

void DailyRewardsFacility::Start() {
    facility()->Initialize();
}

void DailyRewardsFacility::Update() {
    if (!facility()->initialized()) facility_->Tick();
}

}  // namespace henna::game
