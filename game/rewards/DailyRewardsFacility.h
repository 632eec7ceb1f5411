// DailyRewardsFacility: the daily-reward facility as a scene component. It holds the reward
// days and settings from the scene, keeps its state in the preference store and reads the
// engine's Clock (pinned in headless runs, so they stay deterministic). The window on the same
// object (DailyRewardsInterface) drives it.
//
//   {"type": "DailyRewardsFacility", "keepOpen": false, "instanceNumber": 0,
//    "rewards": [{"unit": "Coins", "reward": 50, "sprite": "coin_icon"}, ...]}
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/media/Sprite.h"
#include "sdk/daily_rewards/DailyRewards.h"

namespace henna::game {

/// One configured day.
struct RewardDay {
    std::string unit = "Coins";
    int reward = 0;
    Sprite sprite;

    template <class V>
    void visit(V& v) {
        v("unit", unit);
        v("reward", reward);
        v("sprite", sprite);
    }
};

class DailyRewardsFacility final : public Component {
  public:
    std::vector<RewardDay> rewards;
    bool keepOpen = false;
    int instanceNumber = 0;
    /// A network time service; none is reachable, so the local clock is used.
    std::string worldClockUrl = "https://time.henna-games.example/utc";

    template <class V>
    void visit(V& v) {
        v("rewards", rewards);
        v("keepOpen", keepOpen);
        v("instanceNumber", instanceNumber);
        v("worldClockUrl", worldClockUrl);
    }

    /// Builds the facility from the configuration if nothing asked for it yet.
    void Awake() override;
    /// Asks for readiness, told at a later tick.
    void Start() override;
    /// Ticks the clock until the facility is ready; the window ticks it afterwards.
    void Update() override;

    /// The facility, built from the configuration on first use (whichever component of the
    /// object wakes first).
    [[nodiscard]] sdk::DailyRewards* facility();

  private:
    void Build();

    std::unique_ptr<sdk::DailyRewards> facility_;
};

/// The preference store as the facility's store. While the clock is pinned (headless runs,
/// recordings and replays start on 2024-01-01) the facility's keys are kept under names of
/// their own (RewardStoreKey), so made-up claim times never reach a run on the real clock, and
/// real ones never a pinned run, whichever data folder they share.
[[nodiscard]] sdk::RewardStore PrefsRewardStore();

/// The preference key that the facility's key `key` is stored under: "PinnedClock." + key on a
/// pinned clock, `key` itself on the real one.
[[nodiscard]] std::string RewardStoreKey(const std::string& key, bool pinnedClock);

}  // namespace henna::game
