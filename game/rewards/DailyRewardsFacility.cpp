/*
 * Connects the SDK's daily rewards to the engine: scene fields become its configuration, Prefs its
 * store, Clock its time source and Log its outlet for problems. Build runs once, from Awake or
 * from an earlier facility() call. Start then asks for initialization, and Update ticks until that
 * is done.
 */
#include "game/rewards/DailyRewardsFacility.h"

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace henna::game {

std::string RewardStoreKey(const std::string& key, bool pinnedClock) {
    return pinnedClock ? "PinnedClock." + key : key;
}

sdk::RewardStore PrefsRewardStore() {
    // Looked up at each use: the keys follow the clock the facility reads at that moment.
    const auto stored = [](const std::string& key) { return RewardStoreKey(key, Clock::pinned()); };
    // Each callback holds its own copy of the key mapping, so the store stays usable after this
    // function returns.
    sdk::RewardStore store;
    store.hasKey = [stored](const std::string& key) { return Prefs::HasKey(stored(key)); };
    store.getInt = [stored](const std::string& key) { return Prefs::FindInt(stored(key)); };
    store.setInt = [stored](const std::string& key, int value) {
        Prefs::SetInt(stored(key), value);
    };
    store.getString = [stored](const std::string& key) { return Prefs::FindString(stored(key)); };
    store.setString = [stored](const std::string& key, const std::string& value) {
        Prefs::SetString(stored(key), value);
    };
    store.deleteKey = [stored](const std::string& key) { Prefs::DeleteKey(stored(key)); };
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

// The scene fields are copied here and the facility is not built again, so changing them later has
// no effect on it.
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
    // Calling facility() first makes sure facility_ is set before it is used directly.
    if (!facility()->initialized()) facility_->Tick();
}

}  // namespace henna::game
