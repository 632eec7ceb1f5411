#include "game/rewards/DailyRewardsFacility.h"

#include <climits>

#include "engine/services/Clock.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"

namespace henna::game {

sdk::RewardStore PrefsRewardStore() {
    sdk::RewardStore store;
    store.hasKey = [](const std::string& key) { return Prefs::HasKey(key); };
    // The store answers a value of another type with the fallback; two fallbacks tell it apart.
    store.getInt = [](const std::string& key) -> std::optional<int> {
        if (!Prefs::HasKey(key)) return std::nullopt;
        const int low = Prefs::GetInt(key, INT_MIN);
        if (low == INT_MIN && Prefs::GetInt(key, INT_MAX) == INT_MAX) return std::nullopt;
        return low;
    };
    store.setInt = [](const std::string& key, int value) { Prefs::SetInt(key, value); };
    store.getString = [](const std::string& key) -> std::optional<std::string> {
        if (!Prefs::HasKey(key)) return std::nullopt;
        std::string a = Prefs::GetString(key, "\x01");
        if (a == "\x01" && Prefs::GetString(key, "\x02") == "\x02") return std::nullopt;
        return a;
    };
    store.setString = [](const std::string& key, const std::string& value) {
        Prefs::SetString(key, value);
    };
    store.deleteKey = [](const std::string& key) { Prefs::DeleteKey(key); };
    store.save = [] { Prefs::Save(); };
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
