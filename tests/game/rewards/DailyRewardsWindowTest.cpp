#include <gtest/gtest.h>

#include <filesystem>

#include <chrono>
#include <memory>
#include <string>

#include "engine/input/DialogCloser.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/SaveData.h"
#include "game/rewards/DailyRewardUI.h"
#include "game/rewards/DailyRewardsFacility.h"
#include "game/rewards/DailyRewardsInterface.h"
#include "sdk/daily_rewards/RoundTripTime.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

using namespace std::chrono_literals;
constexpr const char* kWindow = "/Canvas/DailyRewardWindow";

// The shipped main menu, started like the game on a data folder that outlives each start.
struct DailyRewardMenu : ::testing::Test {
    DailyRewardMenu() { RegisterGameComponents(); }

    ~DailyRewardMenu() override { Clock::Unpin(); }

    // One start of the game at `sinceFirst` after the first start's clock.
    void Start(Clock::TimePoint::duration sinceFirst = {}) {
        StartOn([&] { Clock::Pin(Clock::kPinnedStart + sinceFirst); });
    }
    // One start on the system's clock, as a window run has it.
    void StartOnTheRealClock() {
        StartOn([] { Clock::Unpin(); });
    }
    template <class SetClock>
    void StartOn(SetClock setClock) {
        tw.reset();
        TestWorldOptions options;
        options.dataDir = data.dir();
        tw = std::make_unique<TestWorld>(options);
        setClock();
        ASSERT_TRUE(tw->LoadScene("MyMainMenu"));
        tw->Step(3);
        window = tw->Find("/DailyRewards")->GetComponent<DailyRewardsInterface>();
    }
    bool Shown(const std::string& path) {
        GameObject* o = tw->Find(path);
        return o && o->activeInHierarchy();
    }
    std::string TextAt(const std::string& path) {
        return tw->Find(path)->GetComponent<Text>()->text;
    }
    std::vector<DailyRewardState> States() {
        std::vector<DailyRewardState> states;
        for (const auto& cell : window->cells())
            states.push_back(cell->state);
        return states;
    }
    void Tap(const std::string& path) {
        tw->WaitUntilTappable(tw->Find(path));  // the menu's buttons pop in
        tw->TapObject(tw->Find(path));
    }

    testing::TempAssets data;  // a throwaway folder, used as the data folder here
    std::unique_ptr<TestWorld> tw;
    DailyRewardsInterface* window = nullptr;
};

using S = DailyRewardState;

TEST_F(DailyRewardMenu, AFirstStartOpensOnDayOneAndTheClaimPaysSavesAndAnnouncesIt) {
    Start();
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_EQ(States(), (std::vector<S>{S::UNCLAIMED_AVAILABLE, S::UNCLAIMED_UNAVAILABLE,
                                        S::UNCLAIMED_UNAVAILABLE, S::UNCLAIMED_UNAVAILABLE,
                                        S::UNCLAIMED_UNAVAILABLE, S::UNCLAIMED_UNAVAILABLE,
                                        S::UNCLAIMED_UNAVAILABLE}));
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Panel/TimeDue"), "You can claim your reward!");
    EXPECT_TRUE(Shown(std::string(kWindow) + "/Panel/Claim"));
    EXPECT_FALSE(Shown(std::string(kWindow) + "/Panel/Close"));
    EXPECT_FALSE(Shown(std::string(kWindow) + "/DebugPanel")) << "no test controls when shipped";

    Tap(std::string(kWindow) + "/Panel/Claim");
    EXPECT_TRUE(Shown(std::string(kWindow) + "/RewardPanel"));
    EXPECT_EQ(TextAt(std::string(kWindow) + "/RewardPanel/Panel/Message"), "You got 50 Coins!");
    EXPECT_EQ(SaveData::Instance().Coins, 50);
    EXPECT_EQ(TextAt("/Canvas/MenuPanel/CoinDisplay/Coins"), "50");
    EXPECT_NE(tw->ReadDataFile("SavedGame.json").find("\"Coins\": 50"), std::string::npos);
    EXPECT_FALSE(Shown(std::string(kWindow) + "/Panel/Claim"));
    EXPECT_EQ(States()[0], S::CLAIMED);
    EXPECT_TRUE(window->cells()[0]->claimedMark->activeInHierarchy());
    EXPECT_FALSE(window->cells()[1]->claimedMark->activeInHierarchy());

    // The back key closes the announcement, and with it the window.
    EXPECT_TRUE(PressBackKey(tw->world()));
    tw->Step();
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_EQ(SaveData::Instance().Coins, 50);
}

TEST_F(DailyRewardMenu, LaterTheSameDayItStaysShutAndTheGiftButtonShowsTheCountdown) {
    Start();
    Tap(std::string(kWindow) + "/Panel/Claim");
    Start(1h);
    EXPECT_FALSE(Shown(kWindow));
    Tap("/Canvas/MenuPanel/DailyReward");
    ASSERT_TRUE(Shown(kWindow));
    const std::string due = TextAt(std::string(kWindow) + "/Panel/TimeDue");
    EXPECT_EQ(due.rfind("Come back in 23:", 0), 0u) << due;
    EXPECT_NE(due.find(" for your next reward"), std::string::npos) << due;
    // The countdown goes on while the window stays open.
    Clock::Pin(Clock::kPinnedStart + 1h + 1s);
    tw->Step(2);
    EXPECT_EQ(TextAt(std::string(kWindow) + "/Panel/TimeDue"),
              "Come back in 22:59:59 for your next reward");
    EXPECT_FALSE(Shown(std::string(kWindow) + "/Panel/Claim"));
    EXPECT_TRUE(Shown(std::string(kWindow) + "/Panel/Close"));
    EXPECT_EQ(States()[0], S::CLAIMED);
    EXPECT_EQ(States()[1], S::UNCLAIMED_UNAVAILABLE);
    Tap(std::string(kWindow) + "/Panel/Close");
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_EQ(SaveData::Instance().Coins, 50);
}

// The week's big reward gets a wider cell with a chest of coins, yet reads its state by the
// same colours and tick as every other day, and no cell covers another or leaves the panel.
TEST_F(DailyRewardMenu, TheSeventhDayStandsOutAndShowsItsStateLikeTheOthers) {
    Start();
    ASSERT_EQ(window->cells().size(), 7u);
    DailyRewardUI* first = window->cells()[0].get();
    DailyRewardUI* seventh = window->cells()[6].get();
    const Rect small = first->transform().worldRect();
    const Rect big = seventh->transform().worldRect();
    EXPECT_GT(big.size.x, 1.5f * small.size.x);
    EXPECT_EQ(seventh->imageReward->sprite.name, "reward_chest");
    EXPECT_EQ(first->imageReward->sprite.name, "coin_icon");

    const Rect panel = tw->Find(std::string(kWindow) + "/Panel")->transform().worldRect();
    const auto& cells = window->cells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE("day " + std::to_string(i + 1));
        const Rect a = cells[i]->transform().worldRect();
        EXPECT_TRUE(panel.Contains({a.left(), a.top()}) && panel.Contains({a.right(), a.bottom()}));
        for (std::size_t j = i + 1; j < cells.size(); ++j) {
            const Rect b = cells[j]->transform().worldRect();
            EXPECT_FALSE(a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() &&
                         b.top() < a.bottom())
                << "covers day " << j + 1;
        }
    }

    for (S state : {S::UNCLAIMED_AVAILABLE, S::UNCLAIMED_UNAVAILABLE, S::CLAIMED}) {
        SCOPED_TRACE(static_cast<int>(state));
        for (DailyRewardUI* cell : {first, seventh}) {
            cell->state = state;
            cell->Refresh();
        }
        EXPECT_EQ(seventh->imageRewardBackground->color, first->imageRewardBackground->color);
        EXPECT_EQ(seventh->claimedMark->activeSelf(), first->claimedMark->activeSelf());
        // Day one was claimable when the window was built; a day to come must not keep that.
        EXPECT_EQ(first->imageRewardBackground->color == first->colorClaim,
                  state != S::UNCLAIMED_UNAVAILABLE);
    }
}

TEST_F(DailyRewardMenu, WithTheLastClaim25HoursBackDayTwoIsClaimable) {
    Start();
    Tap(std::string(kWindow) + "/Panel/Claim");
    tw.reset();
    Files::SetDataDir(data.dir());
    Prefs::SetString(RewardStoreKey("LastRewardTime", true),
                     sdk::FormatRoundTripTime(Clock::kPinnedStart - 25h));
    ASSERT_TRUE(Prefs::Save());
    Start();
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_EQ(States()[0], S::CLAIMED);
    EXPECT_EQ(States()[1], S::UNCLAIMED_AVAILABLE);
    Tap(std::string(kWindow) + "/Panel/Claim");
    EXPECT_EQ(TextAt(std::string(kWindow) + "/RewardPanel/Panel/Message"), "You got 75 Coins!");
    EXPECT_EQ(SaveData::Instance().Coins, 125);
}

TEST_F(DailyRewardMenu, AGarbageClaimTimeIsLoggedOnceAndPaysOnce) {
    Files::SetDataDir(data.dir());
    Prefs::SetInt(RewardStoreKey("LastReward", true), 4);
    Prefs::SetString(RewardStoreKey("LastRewardTime", true), "yesterday-ish");
    ASSERT_TRUE(Prefs::Save());
    Start();
    ASSERT_TRUE(Shown(kWindow));
    EXPECT_EQ(States()[0], S::UNCLAIMED_AVAILABLE);
    Tap(std::string(kWindow) + "/Panel/Claim");
    window->ClaimReward();  // a second claim however it comes
    window->UpdateUI();
    tw->StepSeconds(1.0);
    EXPECT_EQ(SaveData::Instance().Coins, 50);
    EXPECT_EQ(tw->log().Count("\"LastRewardTime\" is not a time"), 1);
    EXPECT_TRUE(sdk::ParseRoundTripTime(Prefs::GetString(RewardStoreKey("LastRewardTime", true))))
        << "the claim wrote a sound time over the damaged one";
    EXPECT_EQ(Prefs::GetInt(RewardStoreKey("LastReward", true)), 1);
}

// A headless run (its clock pinned to 2024) and a window run (the real clock) on one data
// folder: neither reads the other's claim, so the window is never offered a reward because of a
// made-up date, nor does either find a claim that lies in its future.
TEST_F(DailyRewardMenu, PinnedAndRealClockRunsKeepTheirClaimsApart) {
    Files::SetDataDir(data.dir());
    Prefs::SetInt("LastReward", 3);
    const std::string realClaim = sdk::FormatRoundTripTime(Clock::UtcNow() - 1h);
    Prefs::SetString("LastRewardTime", realClaim);
    ASSERT_TRUE(Prefs::Save());

    Start();
    ASSERT_TRUE(Shown(kWindow)) << "the pinned run starts a row of its own";
    EXPECT_EQ(States()[0], S::UNCLAIMED_AVAILABLE);
    Tap(std::string(kWindow) + "/Panel/Claim");
    EXPECT_EQ(SaveData::Instance().Coins, 50);
    EXPECT_EQ(Prefs::GetInt("LastReward"), 3);
    EXPECT_EQ(Prefs::GetString("LastRewardTime"), realClaim);

    StartOnTheRealClock();
    EXPECT_FALSE(Shown(kWindow)) << "day three was claimed an hour ago";
    EXPECT_EQ(States()[2], S::CLAIMED);
    EXPECT_EQ(States()[3], S::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(tw->log().Count("lies after the current time"), 0);
    EXPECT_EQ(Prefs::GetString("LastRewardTime"), realClaim);

    // And back on the pinned clock its own claim of day one is still there.
    Start(1h);
    EXPECT_FALSE(Shown(kWindow));
    EXPECT_EQ(States()[0], S::CLAIMED);
    EXPECT_EQ(States()[1], S::UNCLAIMED_UNAVAILABLE);
    EXPECT_EQ(tw->log().Count("lies after the current time"), 0);
}

// A preference file the game cannot read is never saved over, so a claim would not be kept
// and the first day would pay at every start: no start pays, and each says so once.
TEST_F(DailyRewardMenu, WithAnUnreadablePreferenceFileNoStartPays) {
    std::filesystem::create_directories(data.dir() / "prefs.json");  // a folder at its name
    for (const auto sinceFirst : {0h, 1h, 25h}) {
        SCOPED_TRACE(sinceFirst.count());
        Start(sinceFirst);
        tw->StepSeconds(1.0);
        EXPECT_FALSE(Shown(kWindow));
        window->ClaimReward();
        EXPECT_EQ(SaveData::Instance().Coins, 0);
        EXPECT_EQ(tw->log().Count("no reward can be claimed this run"), 1);
    }
}

// A window of our own: rewards in other units, one worth nothing, no coin text, test controls,
// and the window listed before its facility on the object.
constexpr const char* kTestWindow = R"({"objects": [
  {"name": "Window", "active": false, "children": [
    {"name": "Group"}, {"name": "TimeDue", "components": [{"type": "Text"}]},
    {"name": "Claim", "position": [0, 100], "components": [
      {"type": "Image", "raycastTarget": true}, {"type": "Button"}]},
    {"name": "Close", "position": [0, 100], "components": [
      {"type": "Image", "raycastTarget": true}, {"type": "Button"}]},
    {"name": "Debug", "active": false, "children": [
      {"name": "Day", "position": [-200, 300], "components": [
        {"type": "Image", "raycastTarget": true}, {"type": "Button"}]}]},
    {"name": "Reward", "active": false, "children": [
      {"name": "Text", "components": [{"type": "Text"}]},
      {"name": "Picture", "components": [{"type": "Image"}]}]}]},
  {"name": "Rewards", "components": [
    {"type": "DailyRewardsInterface", "canvas": "/Window", "dailyRewardsGroup": "/Window/Group",
     "dailyRewardTemplate": {"name": "Cell", "components": [
       {"type": "Image"}, {"type": "DailyRewardUI", "showRewardName": true,
        "textReward": "./Label", "imageRewardBackground": "."}],
       "children": [{"name": "Label", "components": [{"type": "Text"}]}]},
     "isDebug": true, "panelDebug": "/Window/Debug", "buttonAdvanceDay": "/Window/Debug/Day",
     "panelReward": "/Window/Reward", "textReward": "/Window/Reward/Text",
     "imageReward": "/Window/Reward/Picture", "buttonClaim": "/Window/Claim",
     "buttonClose": "/Window/Close", "textTimeDue": "/Window/TimeDue"},
    {"type": "DailyRewardsFacility", "rewards": [
      {"unit": "Gems", "reward": 50, "sprite": "gem"}, {"unit": "Hug", "reward": 0},
      {"unit": "Coins", "reward": 10}]}]}]})";

TEST(DailyRewardWindow, OtherUnitsAndEmptyRewardsPayNoCoinsAndEveryCellSaysWhatItGives) {
    RegisterGameComponents();
    testing::TempAssets assets;
    assets.Scene("Rewards", kTestWindow);
    TestWorldOptions options;
    options.assetDir = assets.dir();
    TestWorld tw(options);
    Clock::Pin();
    ASSERT_TRUE(tw.LoadScene("Rewards"));
    tw.Step(3);
    auto* window = tw.Find("/Rewards")->GetComponent<DailyRewardsInterface>();
    ASSERT_EQ(window->cells().size(), 3u);
    std::vector<std::string> labels;
    for (const auto& cell : window->cells())
        labels.push_back(cell->gameObject().GetComponentInChildren<Text>()->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"50 Gems", "Hug", "10 Coins"}));
    EXPECT_TRUE(tw.Find("/Window/Debug")->activeInHierarchy());

    const std::pair<const char*, int32_t> days[] = {
        {"You got 50 Gems!", 0}, {"You got Hug!", 0}, {"You got 10 Coins!", 10}};
    for (const auto& [message, coins] : days) {
        SCOPED_TRACE(message);
        ASSERT_TRUE(tw.Find("/Window/Claim")->activeInHierarchy());
        tw.TapObject(tw.Find("/Window/Claim"));
        EXPECT_EQ(tw.Find("/Window/Reward/Text")->GetComponent<Text>()->text, message);
        EXPECT_EQ(SaveData::Instance().Coins, coins) << "paid without a coin text to show it";
        EXPECT_FALSE(tw.Find("/Window/Claim")->activeInHierarchy());
        tw.TapObject(tw.Find("/Window/Debug/Day"));  // a day later
    }
    EXPECT_EQ(tw.Find("/Window/Reward/Picture")->GetComponent<Image>()->sprite.name, "");
}

}  // namespace
}  // namespace henna::game
