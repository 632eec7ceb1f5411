// DailyRewards: the daily-reward facility. Which day can be claimed, when the last one was,
// how long until the next; the claim itself. It pays nothing: the game's window does that when
// it hears of a claim.
//
//   DailyRewards rewards(config, store, clock);
//   rewards.onInitialize = [](bool error, const std::string&) { ... };
//   rewards.onClaimPrize = [](int day) { ... pay day ... };
//   rewards.Initialize();          // readiness is told at the next Tick
//   rewards.Tick();                // once per frame
//   if (rewards.availableReward() > 0) rewards.ClaimPrize();
//
// Rules: the first day can be claimed at once; each later day 24 hours after the previous
// claim, however long after that (a missed day keeps the streak); after the last configured day
// the row starts again at day 1. Time comes from the clock given, never from a network.
// A clock earlier than the last claim (set back, or a claim made on a clock set ahead) claims
// nothing, and the claim's time stays as it is: the next day still comes 24 hours after it, so
// setting the clock ahead and back in turn never claims more than the clock's furthest advance
// allows. Damaged stored values are reported once each through `onProblem` and read as
// "nothing claimed yet" (a time that cannot be read, or outside the years 1970 to 2199) or
// clamped into range (a day outside the row); a test offset past kMaxDebugHours reads as 0.
// When the store cannot keep a claim (its file could not be read) nothing is claimable that
// run, rather than the first day at every start.
// Main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/daily_rewards/RoundTripTime.h"

namespace henna::sdk {

/// What one day pays.
struct DailyReward {
    std::string unit;    ///< "Coins", or another unit
    int reward = 0;      ///< amount; below 1 pays nothing
    std::string sprite;  ///< its picture
};

/// Where the facility keeps its state: the game's key-value preference store.
struct RewardStore {
    std::function<bool(const std::string& key)> hasKey;
    /// The integer under `key`, or empty when there is none or it is of another type.
    std::function<std::optional<int>(const std::string& key)> getInt;
    std::function<void(const std::string& key, int value)> setInt;
    /// The text under `key`, or empty when there is none or it is of another type.
    std::function<std::optional<std::string>(const std::string& key)> getString;
    std::function<void(const std::string& key, const std::string& value)> setString;
    std::function<void(const std::string& key)> deleteKey;
    /// Writes the store to disk.
    std::function<void()> save;
    /// Why what is stored cannot be kept (the store's file could not be read, so nothing set
    /// now would be there at the next start), or nothing when it can. May be left unset.
    std::function<std::optional<std::string>()> whyNotKept;
};

struct DailyRewardsConfig {
    std::vector<DailyReward> rewards;  ///< one per day, day 1 first
    bool keepOpen = false;             ///< the window stays open after a claim
    int instanceNumber = 0;            ///< keys get "_<n>" when not 0
    bool useDebugTime = false;         ///< honour the stored test offset ("DebugTime")
    std::string worldClockUrl;         ///< network time service; configured, not reachable here
};

class DailyRewards {
  public:
    using Clock = std::function<UtcTime()>;
    static constexpr std::chrono::hours kPeriod{24};

    DailyRewards(DailyRewardsConfig config, RewardStore store, Clock clock);

    // ---- notifications (set by the window) -------------------------------------------
    std::function<void(bool error, const std::string& message)> onInitialize;
    std::function<void(int day)> onClaimPrize;
    /// A stored value that could not be used, once per key and kind of damage.
    std::function<void(const std::string& message)> onProblem;

    [[nodiscard]] const DailyRewardsConfig& config() const { return config_; }
    /// Honour the stored test offset from now on (test builds of the window only).
    void SetUseDebugTime(bool use) { config_.useDebugTime = use; }
    [[nodiscard]] int dayCount() const { return static_cast<int>(config_.rewards.size()); }
    /// The reward of day `day` (1-based); an empty reward outside the row.
    [[nodiscard]] DailyReward GetReward(int day) const;

    /// Asks for readiness; it is told at the next Tick, once.
    void Initialize();
    [[nodiscard]] bool initialized() const { return ready_; }
    /// Per frame: samples the clock and delivers a pending readiness.
    void Tick();

    /// Reads the stored state again and works out the days.
    void RefreshRewardsState();
    /// The day that can be claimed now (0: none), as of the last refresh.
    [[nodiscard]] int availableReward() const { return available_; }
    /// The last claimed day of the current row (0: none), as of the last refresh.
    [[nodiscard]] int lastReward() const { return last_; }
    /// Claims the available day (nothing when none): stores it and the time, saves, then tells
    /// `onClaimPrize`.
    void ClaimPrize();

    /// Time until the next day can be claimed (zero when one can be claimed now).
    [[nodiscard]] std::chrono::seconds GetTimeDifference();
    /// "HH:MM:SS" (hours may pass 24).
    [[nodiscard]] static std::string GetFormattedTime(std::chrono::seconds span);

    /// Test offset: moves the facility's clock forward, stored under "DebugTime".
    void AdvanceDay();
    void AdvanceHour();
    /// Forgets the claims and the test offset.
    void Reset();

    /// Key names with the instance suffix.
    [[nodiscard]] std::string LastRewardKey() const;
    [[nodiscard]] std::string LastRewardTimeKey() const;
    static constexpr const char* kDebugTimeKey = "DebugTime";
    /// Largest test offset either way: ten years of hours.
    static constexpr int kMaxDebugHours = 24 * 366 * 10;

    /// The facility's current time: the clock plus the test offset.
    [[nodiscard]] UtcTime Now() const;

  private:
    [[nodiscard]] std::string Suffixed(const char* key) const;
    void Problem(const std::string& tag, const std::string& message);
    [[nodiscard]] int DebugHours() const;
    void SetDebugHours(int hours);

    DailyRewardsConfig config_;
    RewardStore store_;
    Clock clock_;
    UtcTime now_{};
    bool initializeAsked_ = false;
    bool ready_ = false;
    int available_ = 0;
    int last_ = 0;
    std::optional<UtcTime> lastTime_;
    std::set<std::string> reported_;
};

}  // namespace henna::sdk
