/*
 * Checks the text form of UTC times and the daily reward row built on it. The Facility fixture
 * stands in for the outside world: a map serves as the preference store, and a plain variable
 * serves as the clock, so a test moves time by assigning to it. Claims and problems come back
 * through callbacks into vectors that the tests compare. The central rule is that a day becomes
 * claimable 24 hours after the last claim, and neither a moved clock nor damaged stored values may
 * pay more than that.
 */
#include "sdk/daily_rewards/DailyRewards.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "sdk/daily_rewards/RoundTripTime.h"

namespace henna::sdk {
namespace {

using namespace std::chrono_literals;

constexpr UtcTime kStart{std::chrono::seconds{1704067200}};  // 2024-01-01 00:00:00 UTC

TEST(RoundTripTime, WritesUtcWithSevenFractionDigits) {
    // Seven digits count steps of 100 ns, so 123456700 ns is written as .1234567. Adding 59 days
    // to 1 January passes 31 days of January and 28 of February, landing on the leap day.
    const std::pair<UtcTime, const char*> cases[] = {
        {kStart, "2024-01-01T00:00:00.0000000+00:00"},
        {kStart + 25h + 3min + 4s + std::chrono::nanoseconds{123456700},
         "2024-01-02T01:03:04.1234567+00:00"},
        {kStart + 59 * 24h, "2024-02-29T00:00:00.0000000+00:00"},
        {kStart - 1s, "2023-12-31T23:59:59.0000000+00:00"},
    };
    for (auto [time, text] : cases) {
        EXPECT_EQ(FormatRoundTripTime(time), text);
        // Reading the text back must give the identical time, since claim times are stored in this
        // form.
        EXPECT_EQ(ParseRoundTripTime(text), time) << text;
    }
}

TEST(RoundTripTime, ReadsZonesAndShortFractionsButNothingLoose) {
    // An offset is subtracted to reach UTC: 02:30 at +02:30 is midnight, and 19:00:00.5 at -05:00
    // is half a second into the next day. A time without a zone is read as UTC. Surrounding
    // spaces, impossible dates, an empty or overlong fraction and an offset without its colon are
    // refused, not repaired.
    const std::pair<const char*, std::optional<UtcTime>> cases[] = {
        {"2024-01-01T00:00:00Z", kStart},
        {"2024-01-01T00:00:00", kStart},
        {"2024-01-01T02:30:00+02:30", kStart},
        {"2023-12-31T19:00:00.5-05:00", kStart + 500ms},
        {"", std::nullopt},
        {"garbage", std::nullopt},
        {"2024-01-01", std::nullopt},
        {"2024-01-01 00:00:00", std::nullopt},
        {" 2024-01-01T00:00:00Z", std::nullopt},
        {"2024-01-01T00:00:00Z ", std::nullopt},
        {"2023-02-29T00:00:00Z", std::nullopt},
        {"2024-13-01T00:00:00Z", std::nullopt},
        {"2024-01-01T24:00:00Z", std::nullopt},
        {"2024-01-01T00:60:00Z", std::nullopt},
        {"2024-01-01T00:00:00.Z", std::nullopt},
        {"2024-01-01T00:00:00.12345678Z", std::nullopt},
        {"2024-01-01T00:00:00+15:00", std::nullopt},
        {"2024-01-01T00:00:00+0000", std::nullopt},
        {"-024-01-01T00:00:00Z", std::nullopt},
        // Only years the clock holds with room for differences; outside, a time would wrap.
        {"1970-01-01T00:00:00Z", UtcTime{}},
        {"1969-12-31T23:59:59Z", std::nullopt},
        {"2199-12-31T23:59:59Z", UtcTime{} + std::chrono::seconds{7258118399}},
        {"2200-01-01T00:00:00Z", std::nullopt},
        {"9999-12-31T23:59:59.9999999Z", std::nullopt},
        {"1677-09-22T00:12:43Z", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ParseRoundTripTime(text), expected) << '"' << text << '"';
}

// An in-memory preference store and a clock the test moves.
struct Facility : ::testing::Test {
    using Value = std::variant<int, std::string>;
    std::map<std::string, Value> prefs;
    int saves = 0;
    UtcTime now = kStart;
    std::vector<int> claims;
    std::vector<std::string> problems;

    // The callbacks capture the fixture, so every DailyRewards made from this store works on the
    // same map, much as successive runs of a program share their preferences.
    RewardStore Store() {
        RewardStore s;
        s.hasKey = [this](const std::string& k) { return prefs.count(k) > 0; };
        // A missing key and a value of the other type both give nullopt; hasKey is what tells a
        // damaged value from an absent one.
        s.getInt = [this](const std::string& k) -> std::optional<int> {
            auto it = prefs.find(k);
            if (it == prefs.end() || !std::holds_alternative<int>(it->second)) return std::nullopt;
            return std::get<int>(it->second);
        };
        s.setInt = [this](const std::string& k, int v) { prefs[k] = v; };
        s.getString = [this](const std::string& k) -> std::optional<std::string> {
            auto it = prefs.find(k);
            if (it == prefs.end() || !std::holds_alternative<std::string>(it->second))
                return std::nullopt;
            return std::get<std::string>(it->second);
        };
        s.setString = [this](const std::string& k, const std::string& v) { prefs[k] = v; };
        s.deleteKey = [this](const std::string& k) { prefs.erase(k); };
        // Only counts the calls, which is enough to show that a claim asks for its data to be
        // saved.
        s.save = [this] { ++saves; };
        return s;
    }
    // Builds a row in which day d pays d * 10 coins, so day 3 pays 30. Both callbacks are
    // connected, but Initialize is not called; the tests refresh or claim directly.
    std::unique_ptr<DailyRewards> Make(int days = 7, int instance = 0, bool debug = false) {
        DailyRewardsConfig config;
        for (int d = 1; d <= days; ++d)
            config.rewards.push_back({"Coins", d * 10, "coin"});
        config.instanceNumber = instance;
        config.useDebugTime = debug;
        // The clock callback reads the fixture's variable at each call, so a later assignment is
        // seen by objects that already exist.
        auto f = std::make_unique<DailyRewards>(config, Store(), [this] { return now; });
        f->onClaimPrize = [this](int day) { claims.push_back(day); };
        f->onProblem = [this](const std::string& m) { problems.push_back(m); };
        return f;
    }
    // Claims whatever can be claimed now; the day claimed, or 0.
    int ClaimNow(DailyRewards& f) {
        // Comparing the count detects a refused claim; looking only at the last entry would return
        // the day of an earlier one.
        const std::size_t before = claims.size();
        f.ClaimPrize();
        return claims.size() > before ? claims.back() : 0;
    }
    // Gives numbers and text alike as a string, with "(none)" for a missing key, so that one kind
    // of comparison covers both.
    std::string Stored(const std::string& key) {
        auto it = prefs.find(key);
        if (it == prefs.end()) return "(none)";
        if (auto* i = std::get_if<int>(&it->second)) return std::to_string(*i);
        return std::get<std::string>(it->second);
    }
};

TEST_F(Facility, ReadinessIsToldOnceAtTheNextTick) {
    auto f = Make();
    int told = 0;
    f->onInitialize = [&](bool error, const std::string&) {
        EXPECT_FALSE(error);
        ++told;
    };
    // Ticking before Initialize announces nothing, and Initialize itself does not call back: the
    // news waits for the next tick and is not repeated by the one after.
    f->Tick();
    EXPECT_EQ(told, 0);
    f->Initialize();
    EXPECT_EQ(told, 0);
    f->Tick();
    f->Tick();
    EXPECT_EQ(told, 1);
}

TEST_F(Facility, EachDayComes24HoursAfterTheLastClaimAndIsStoredInRoundTripForm) {
    auto f = Make();
    f->RefreshRewardsState();
    EXPECT_EQ(f->availableReward(), 1);
    EXPECT_EQ(f->lastReward(), 0);
    EXPECT_EQ(f->GetTimeDifference(), 0s);
    EXPECT_EQ(ClaimNow(*f), 1);
    EXPECT_EQ(Stored("LastReward"), "1");
    EXPECT_EQ(Stored("LastRewardTime"), "2024-01-01T00:00:00.0000000+00:00");
    EXPECT_GE(saves, 1);
    EXPECT_EQ(f->availableReward(), 0);
    EXPECT_EQ(f->lastReward(), 1);
    // A full day is written as 24 hours and does not wrap round to 00:00:00.
    EXPECT_EQ(DailyRewards::GetFormattedTime(f->GetTimeDifference()), "24:00:00");

    now = kStart + 23h + 59min + 30s;
    f->Tick();
    f->RefreshRewardsState();
    EXPECT_EQ(f->availableReward(), 0);
    EXPECT_EQ(DailyRewards::GetFormattedTime(f->GetTimeDifference()), "00:00:30");
    EXPECT_EQ(ClaimNow(*f), 0);
    // The limit is inclusive: exactly 24 hours after the claim, day 2 is open.
    now = kStart + 24h;
    f->RefreshRewardsState();
    EXPECT_EQ(f->availableReward(), 2);
    EXPECT_EQ(f->lastReward(), 1);
}

TEST_F(Facility, AMissedDayKeepsTheStreakAndAfterTheLastDayTheRowStartsAgain) {
    auto f = Make(3);
    std::vector<int> days;
    for (int i = 0; i < 5; ++i) {
        // Claims 1, 2 and 3 fill the three-day row, with the 144-hour gap falling between 2 and 3.
        // The fourth claim therefore starts again at 1 and the fifth gives 2, which leaves day 3
        // open 25 hours later.
        days.push_back(ClaimNow(*f));
        now += i == 1 ? 24h * 6 : 25h;  // a week away after the second claim
    }
    EXPECT_EQ(days, (std::vector<int>{1, 2, 3, 1, 2}));
    f->RefreshRewardsState();
    EXPECT_EQ(f->availableReward(), 3);
    EXPECT_EQ(f->lastReward(), 2);
}

TEST_F(Facility, AClockSetBackClaimsNothingAndTheNextDayStillCountsFromTheClaim) {
    auto f = Make();
    now = kStart + 10h;
    EXPECT_EQ(ClaimNow(*f), 1);
    now = kStart;  // ten hours back
    f->RefreshRewardsState();
    EXPECT_EQ(f->availableReward(), 0);
    EXPECT_EQ(ClaimNow(*f), 0);
    // The claim was made at hour 10, so the next is due at hour 34; seen from hour 0, the whole 34
    // hours remain.
    EXPECT_EQ(f->GetTimeDifference(), 34h);
    EXPECT_EQ(Stored("LastRewardTime"), "2024-01-01T10:00:00.0000000+00:00");
    // The refresh and the refused claim both met the clock running behind the stored time, yet it
    // is reported once.
    EXPECT_EQ(problems.size(), 1u);
    now = kStart + 34h;
    EXPECT_EQ(ClaimNow(*f), 2);
    EXPECT_EQ(claims, (std::vector<int>{1, 2}));
}

// Setting the clock ahead and back in turn claims no more than its furthest advance allows:
// going back never makes a day claimable again.
TEST_F(Facility, MovingTheClockAheadAndBackDoesNotFarmDays) {
    auto f = Make();
    EXPECT_EQ(ClaimNow(*f), 1);
    // Each step is an offset from the start, not from the step before. Day 2 is claimed at hour
    // 25, so day 3 cannot open before hour 49, however often the clock swings in between.
    const std::pair<std::chrono::hours, int> steps[] = {
        {25h, 2},            // ahead: a day has passed, as far as anyone can tell
        {0h, 0},             // back to now: nothing
        {25h, 0},            // ahead again: the day of that moment is claimed already
        {0h, 0},  {49h, 3},  // a full period after the last claim
    };
    for (const auto& [ahead, day] : steps) {
        SCOPED_TRACE(ahead.count());
        now = kStart + ahead;
        EXPECT_EQ(ClaimNow(*f), day);
    }
    EXPECT_EQ(claims, (std::vector<int>{1, 2, 3}));
}

// A store that cannot keep a claim (its file could not be read) would pay the first day at
// every start: nothing is claimable that run, and it is said once.
TEST_F(Facility, NothingIsClaimableWhileTheStoreCannotKeepAClaim) {
    // Built by hand because the store must already carry whyNotKept when it is handed over, which
    // Make does not provide for.
    DailyRewardsConfig config;
    config.rewards = {{"Coins", 50, "coin"}, {"Coins", 75, "coin"}};
    RewardStore store = Store();
    store.whyNotKept = [] { return std::optional<std::string>("the file could not be read"); };
    DailyRewards f(config, store, [this] { return now; });
    f.onClaimPrize = [this](int day) { claims.push_back(day); };
    f.onProblem = [this](const std::string& m) { problems.push_back(m); };
    // Repeated so that a problem reported on every refresh or claim would show up in the count.
    for (int i = 0; i < 3; ++i) {
        f.RefreshRewardsState();
        f.ClaimPrize();
    }
    EXPECT_EQ(f.availableReward(), 0);
    EXPECT_TRUE(claims.empty());
    // Refusing must happen before writing: not even a partial claim may reach the store.
    EXPECT_TRUE(prefs.empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("the file could not be read"), std::string::npos) << problems[0];
}

TEST_F(Facility, KeysCarryTheInstanceNumberExceptTheTestOffset) {
    // Instance 3 adds "_3" to the day and time keys. The test offset keeps its plain key, so
    // instances share it.
    auto f = Make(7, 3, true);
    ClaimNow(*f);
    f->AdvanceHour();
    EXPECT_EQ(Stored("LastReward_3"), "1");
    EXPECT_NE(Stored("LastRewardTime_3"), "(none)");
    EXPECT_EQ(Stored("DebugTime"), "1");
    EXPECT_EQ(Stored("LastReward"), "(none)");
}

TEST_F(Facility, TheTestOffsetMovesTheClockOnlyWhereItIsHonouredAndResetForgetsAll) {
    auto shipped = Make(7, 0, false);
    ClaimNow(*shipped);
    // 48 hours would open day 2 if this object honoured the offset; with debug time off it must be
    // ignored.
    prefs["DebugTime"] = 48;
    shipped->RefreshRewardsState();
    EXPECT_EQ(shipped->availableReward(), 0);

    // Cleared so that the second object starts from an offset of zero. It takes over the claim
    // made at the start by the first, since both use the same store.
    prefs.erase("DebugTime");
    auto test = Make(7, 0, true);
    // 23 single hours leave one to wait. The full day added next brings the offset to 47 hours,
    // past the limit.
    for (int h = 0; h < 23; ++h)
        test->AdvanceHour();
    test->RefreshRewardsState();
    EXPECT_EQ(DailyRewards::GetFormattedTime(test->GetTimeDifference()), "01:00:00");
    test->AdvanceDay();
    test->RefreshRewardsState();
    EXPECT_EQ(test->availableReward(), 2);
    test->Reset();
    EXPECT_TRUE(prefs.empty());
    // Read without a refresh in between: Reset itself brings the state back to day 1.
    EXPECT_EQ(test->availableReward(), 1);
}

TEST_F(Facility, DamagedValuesAreReportedOnceAndNeverPayTwice) {
    struct Case {
        const char* what;
        std::map<std::string, Value> stored;
        int available;  // right after reading
    };
    // 25 hours ago lies outside the waiting period and one hour ago inside it, so the pair shows
    // whether a sound time is still respected beside a damaged day.
    const std::string yesterday = FormatRoundTripTime(kStart - 25h);
    const std::string lastHour = FormatRoundTripTime(kStart - 1h);
    // Damage falls back to day 1 and does not lock the player out, unless a readable time says
    // that the wait is still running. That is why the negative day claimed an hour ago and the
    // date in 2099 give 0.
    const Case cases[] = {
        {"garbage time", {{"LastReward", 3}, {"LastRewardTime", std::string("next tuesday")}}, 1},
        {"time of the wrong type", {{"LastReward", 3}, {"LastRewardTime", 12}}, 1},
        {"day without a time", {{"LastReward", 3}}, 1},
        {"negative day", {{"LastReward", -4}, {"LastRewardTime", yesterday}}, 1},
        {"negative day, claimed just now", {{"LastReward", -4}, {"LastRewardTime", lastHour}}, 0},
        {"day past the last", {{"LastReward", 99}, {"LastRewardTime", yesterday}}, 1},
        {"day as text", {{"LastReward", std::string("5")}, {"LastRewardTime", yesterday}}, 1},
        {"date far in the future",
         {{"LastReward", 2}, {"LastRewardTime", std::string("2099-01-01T00:00:00.0000000+00:00")}},
         0},
        // Past the clock's range: read as it would wrap, it paid day 2, or never again.
        {"date past the clock's range",
         {{"LastReward", 1}, {"LastRewardTime", std::string("9999-12-31T23:59:59.9999999+00:00")}},
         1},
        {"date before the clock's range",
         {{"LastReward", 1}, {"LastRewardTime", std::string("1677-09-22T00:12:43.1454775+00:00")}},
         1},
        {"test offset past any test's use", {{"DebugTime", 2147483647}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prefs = c.stored;
        claims.clear();
        problems.clear();
        auto f = Make(7, 0, /*debug=*/true);
        // Three refreshes read the same damage, and the single problem expected below shows that
        // it is not reported again each time.
        for (int i = 0; i < 3; ++i)
            f->RefreshRewardsState();
        EXPECT_EQ(f->availableReward(), c.available);
        EXPECT_EQ(problems.size(), 1u) << (problems.empty() ? "" : problems[0]);
        // However often the player presses claim, one claim at most pays, and the stored
        // values are sound again afterwards.
        for (int i = 0; i < 3; ++i)
            ClaimNow(*f);
        EXPECT_EQ(claims.size(), c.available ? 1u : 0u);
        if (c.available) {
            // The claim overwrites the damaged time with the present one. In the oversized offset
            // case this also shows that the offset was not applied, although debug time is on.
            EXPECT_EQ(ParseRoundTripTime(Stored("LastRewardTime")), kStart);
            EXPECT_EQ(Stored("LastReward"), std::to_string(claims[0]));
        }
        if (c.available) {
            // The wait starts afresh from the repaired time, which is what stops the second and
            // third claims from paying.
            EXPECT_EQ(f->GetTimeDifference(), 24h);
        }
    }
}

TEST_F(Facility, ARowWithoutDaysHasNothingToClaim) {
    auto f = Make(0);
    f->RefreshRewardsState();
    EXPECT_EQ(f->availableReward(), 0);
    EXPECT_EQ(ClaimNow(*f), 0);
    // Asking for a day outside the row yields an entry worth 0, so callers need no range check of
    // their own.
    EXPECT_EQ(f->GetReward(1).reward, 0);
}

}  // namespace
}  // namespace henna::sdk
