#include "sdk/daily_rewards/DailyRewards.h"

#include <algorithm>
#include <cstdio>

namespace henna::sdk {

DailyRewards::DailyRewards(DailyRewardsConfig config, RewardStore store, Clock clock)
    : config_(std::move(config)), store_(std::move(store)), clock_(std::move(clock)) {
    now_ = Now();
}

DailyReward DailyRewards::GetReward(int day) const {
    if (day < 1 || day > dayCount()) return {};
    return config_.rewards[static_cast<std::size_t>(day - 1)];
}

std::string DailyRewards::Suffixed(const char* key) const {
    std::string name = key;
    if (config_.instanceNumber != 0) name += "_" + std::to_string(config_.instanceNumber);
    return name;
}

std::string DailyRewards::LastRewardKey() const {
    return Suffixed("LastReward");
}

std::string DailyRewards::LastRewardTimeKey() const {
    return Suffixed("LastRewardTime");
}

int DailyRewards::DebugHours() const {
    if (!config_.useDebugTime || !store_.getInt) return 0;
    const int hours = store_.getInt(kDebugTimeKey).value_or(0);
    // Far past any test's use, and the clock plus it could wrap.
    if (hours < -kMaxDebugHours || hours > kMaxDebugHours) return 0;
    return hours;
}

void DailyRewards::SetDebugHours(int hours) {
    if (store_.setInt)
        store_.setInt(kDebugTimeKey, std::clamp(hours, -kMaxDebugHours, kMaxDebugHours));
    if (store_.save) store_.save();
}

UtcTime DailyRewards::Now() const {
    return clock_() + std::chrono::hours{DebugHours()};
}

namespace {

// `later - earlier`, or nothing where the difference does not fit the clock's duration.
std::optional<UtcTime::duration> Elapsed(UtcTime later, UtcTime earlier) {
    UtcTime::rep ticks = 0;
    if (__builtin_sub_overflow(later.time_since_epoch().count(), earlier.time_since_epoch().count(),
                               &ticks))
        return std::nullopt;
    return UtcTime::duration{ticks};
}

bool InStoredRange(UtcTime time) {
    using namespace std::chrono;
    const year y = year_month_day{floor<days>(time)}.year();
    return y >= year{kFirstStoredYear} && y <= year{kLastStoredYear};
}

}  // namespace

void DailyRewards::Problem(const std::string& tag, const std::string& message) {
    if (!reported_.insert(tag).second) return;
    if (onProblem) onProblem(message);
}

void DailyRewards::Initialize() {
    initializeAsked_ = true;
}

void DailyRewards::Tick() {
    now_ = Now();
    if (initializeAsked_ && !ready_) {
        ready_ = true;
        if (onInitialize) onInitialize(false, {});
    }
}

void DailyRewards::RefreshRewardsState() {
    now_ = Now();
    const std::string dayKey = LastRewardKey();
    const std::string timeKey = LastRewardTimeKey();
    const int days = dayCount();
    if (config_.useDebugTime && store_.getInt) {
        const int hours = store_.getInt(kDebugTimeKey).value_or(0);
        if (hours != DebugHours())
            Problem(std::string(kDebugTimeKey) + ":range",
                    std::string("Daily reward: \"") + kDebugTimeKey + "\" is " +
                        std::to_string(hours) + " hours, past the " +
                        std::to_string(kMaxDebugHours) + " a test offset may be; read as 0");
    }
    // A claim could not be kept (so the same day would pay at every start), or its time could
    // not be read back: nothing is paid this run.
    std::optional<std::string> holdBack;
    if (store_.whyNotKept) holdBack = store_.whyNotKept();
    if (holdBack) {
        Problem("store", "Daily reward: no reward can be claimed this run, since " + *holdBack);
    } else if (!InStoredRange(now_)) {
        holdBack = "the clock is outside the years it can keep";
        Problem("clock", "Daily reward: the clock reads " + FormatRoundTripTime(now_) +
                             ", outside the years " + std::to_string(kFirstStoredYear) + " to " +
                             std::to_string(kLastStoredYear) + "; no reward can be claimed");
    }

    int stored = 0;
    if (store_.hasKey(dayKey)) {
        const std::optional<int> value = store_.getInt(dayKey);
        if (!value) {
            Problem(dayKey + ":type", "Daily reward: \"" + dayKey +
                                          "\" is not a whole number; read as no day claimed");
        } else if (*value < 0) {
            Problem(dayKey + ":low", "Daily reward: \"" + dayKey + "\" is " +
                                         std::to_string(*value) + "; read as no day claimed");
        } else if (*value > days) {
            Problem(dayKey + ":high", "Daily reward: \"" + dayKey + "\" is " +
                                          std::to_string(*value) + ", past the last day; read as " +
                                          std::to_string(days));
            stored = days;
        } else {
            stored = *value;
        }
    }

    lastTime_.reset();
    if (store_.hasKey(timeKey)) {
        const std::optional<std::string> text = store_.getString(timeKey);
        lastTime_ = text ? ParseRoundTripTime(*text) : std::nullopt;
        if (!lastTime_)
            Problem(timeKey + ":bad", "Daily reward: \"" + timeKey + "\" is not a time from " +
                                          std::to_string(kFirstStoredYear) + " to " +
                                          std::to_string(kLastStoredYear) +
                                          "; read as nothing claimed yet");
    }
    // A day without the time it was claimed at cannot be counted from: start the row afresh.
    if (!lastTime_ && stored > 0 && !store_.hasKey(timeKey))
        Problem(timeKey + ":missing", "Daily reward: \"" + dayKey + "\" has no \"" + timeKey +
                                          "\"; read as nothing claimed yet");
    if (!lastTime_) stored = 0;

    const std::optional<UtcTime::duration> sinceClaim =
        lastTime_ ? Elapsed(now_, *lastTime_) : std::nullopt;
    if (lastTime_ && now_ < *lastTime_) {
        // The clock went back (or the claim was made on a clock set ahead). The claim's time
        // stays: moving it to now would let the clock, set ahead and back in turn, claim a
        // day at every turn. The next day comes a period after the claim, as always.
        Problem(timeKey + ":future", "Daily reward: \"" + timeKey +
                                         "\" lies after the current time; the next day comes " +
                                         "24 hours after it");
    }

    if (days == 0 || holdBack) {
        available_ = 0;
        last_ = holdBack ? stored : 0;
    } else if (!lastTime_) {
        available_ = 1;
        last_ = 0;
    } else if (sinceClaim && *sinceClaim >= kPeriod) {
        // After the last day the row starts again; a missed day keeps the streak.
        available_ = stored >= days ? 1 : stored + 1;
        last_ = stored >= days ? 0 : stored;
    } else {
        available_ = 0;
        last_ = stored;
    }
}

void DailyRewards::ClaimPrize() {
    // Worked out again at the moment of the claim, so a stale state can never pay twice.
    RefreshRewardsState();
    if (available_ == 0) return;
    const int day = available_;
    if (store_.setInt) store_.setInt(LastRewardKey(), day);
    if (store_.setString) store_.setString(LastRewardTimeKey(), FormatRoundTripTime(now_));
    if (store_.save) store_.save();
    last_ = day;
    available_ = 0;
    lastTime_ = now_;
    if (onClaimPrize) onClaimPrize(day);
}

std::chrono::seconds DailyRewards::GetTimeDifference() {
    if (available_ > 0 || !lastTime_) return std::chrono::seconds{0};
    const std::optional<UtcTime::duration> left = Elapsed(*lastTime_ + kPeriod, now_);
    if (!left || *left <= UtcTime::duration::zero()) return std::chrono::seconds{0};
    return std::chrono::ceil<std::chrono::seconds>(*left);
}

std::string DailyRewards::GetFormattedTime(std::chrono::seconds span) {
    const long long total = span.count() < 0 ? 0 : span.count();
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", total / 3600, total / 60 % 60,
                  total % 60);
    return buffer;
}

void DailyRewards::AdvanceDay() {
    SetDebugHours(std::min(DebugHours(), kMaxDebugHours - 24) + 24);
}

void DailyRewards::AdvanceHour() {
    SetDebugHours(std::min(DebugHours(), kMaxDebugHours - 1) + 1);
}

void DailyRewards::Reset() {
    if (store_.deleteKey) {
        store_.deleteKey(LastRewardKey());
        store_.deleteKey(LastRewardTimeKey());
        store_.deleteKey(kDebugTimeKey);
    }
    if (store_.save) store_.save();
    reported_.clear();
    RefreshRewardsState();
}

}  // namespace henna::sdk
