// The offer wall on the shipped level scene: a coin boost on the complete panel, a revive and a
// level skip on the fail panel, each paid through a rewarded video, each once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/services/Files.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "sdk/AdPlatform.h"
#include "sdk/AdScreen.h"
#include "tests/game/gameplay/GuardLevelRig.h"

namespace henna::game {
namespace {

constexpr const char* kFail = "/Canvas/LevelFailPanel";
constexpr const char* kComplete = "/Canvas/LevelCompletePanel";

// The level as each test meets it, with its own save, a running ad service and the instruction
// panel already tapped away. The level passed in counts from zero, so 2 is the third level, the
// last one open under the saved LevelsUnlocked of 3.
struct LevelOffers {
    explicit LevelOffers(int level) {
        RegisterGameComponents();
        // The ad platform's state is shared by the whole process, so what an earlier test left
        // there is dropped before this test's service is made.
        sdk::ResetAll();
        EXPECT_TRUE(Files::WriteAtomic(tw.dataDir() / "SavedGame.json",
                                       R"({"Coins": 0, "LevelsUnlocked": 3})"));
        // GameManager outlives the test world. The flag is cleared after the save is written and
        // before the scene loads, so that the level starts from this test's record and not from
        // the one before.
        GameManager::Instance().Initialized = false;
        GameManager::Instance().selectedLevel = level;
        // The ad service comes with the splash in the game; here it is made first.
        KelvaneSDK* ads = tw.Create("AdService")->AddComponent<KelvaneSDK>();
        ads->admobRewarded = "rewarded-7";
        ads->videoNetworkIdAndroid = "game-7";
        // A second of frames before the level loads gives the networks time to have a video ready
        // when a panel looks for one.
        tw.StepSeconds(1);
        const GuardLevelRig rig = EnterGuardLevel(tw);
        controller = rig.controller;
        match = rig.match;
    }
    bool Shown(const std::string& path) {
        GameObject* o = tw.Find(path);
        return o && o->activeInHierarchy();
    }
    template <class F>
    bool RunUntil(F done, double seconds) {
        return StepUntil(tw, done, seconds);
    }
    // Presses an offer's button and watches its video to the end.
    void TakeOffer(const std::string& panel, const char* offer) {
        tw.TapObject(tw.Find(panel + "/Panel/OfferSlot/" + offer + "/Button"));
        // Checked before the wait below, which would end at once if no ad had opened and so hide
        // an offer that asked for nothing.
        EXPECT_TRUE(sdk::ActiveAd()) << offer << " asked for no video";
        RunUntil([] { return !sdk::ActiveAd(); }, 30.0);
        tw.Step(2);
    }
    // Loses by standing still: nobody throws, so the gate-crashers use up the lives. A panel that
    // is already up counts at once, so a second call means something only after the panel has been
    // seen to close.
    bool Lost() {
        return RunUntil([&] { return Shown(kFail); }, 90.0);
    }

    TestWorld tw;
    ZNT_GameController* controller = nullptr;
    GuardMatch* match = nullptr;
};

TEST(LevelOffers, ARevivePlaysOnOnceWithFullLivesAndMoreTimeAndPaysNothingTwice) {
    LevelOffers g(2);  // a level on the clock
    // Read before any life is lost, so this is the full count that the revive has to give back.
    const int lives = g.match->livesLeft();
    ASSERT_TRUE(g.Lost());
    EXPECT_TRUE(g.Shown(std::string(kFail) + "/Panel/OfferSlot/Revive"));
    EXPECT_TRUE(g.Shown(std::string(kFail) + "/Panel/OfferSlot/Skip"));
    const int32_t paid = SaveData::Instance().Coins;
    const int32_t left = g.controller->secondsLeft();

    g.TakeOffer(kFail, "Revive");
    EXPECT_TRUE(g.tw.log().Contains("Revive Player"));
    EXPECT_FALSE(g.Shown(kFail));
    EXPECT_FALSE(g.controller->levelEnded());
    EXPECT_FALSE(GameManager::Instance().showStats);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(g.match->livesLeft(), lives);
    EXPECT_TRUE(g.Shown("/Canvas/Controls"));
    // The revive adds 15 seconds, and 2 are allowed for frames played since: with 20 left at the
    // loss, at least 33 must show now.
    EXPECT_GE(g.controller->secondsLeft(), left + 15 - 2);
    EXPECT_EQ(SaveData::Instance().Coins, paid) << "the revive pays nothing";
    // The clock runs again, one second at a time.
    const int32_t now = g.controller->secondsLeft();
    g.tw.StepSeconds(3.0);
    EXPECT_LT(g.controller->secondsLeft(), now);
    // The lower bound catches a clock counting twice: two countdowns would take about 6 off in
    // these 3 seconds, where one takes about 3.
    EXPECT_GE(g.controller->secondsLeft(), now - 4);

    // Lost again: no second revive, no second consolation.
    ASSERT_TRUE(g.Lost());
    EXPECT_FALSE(g.Shown(std::string(kFail) + "/Panel/OfferSlot/Revive"));
    EXPECT_TRUE(g.Shown(std::string(kFail) + "/Panel/OfferSlot/Skip"));
    EXPECT_EQ(SaveData::Instance().Coins, paid);
}

TEST(LevelOffers, ASkippedLevelCountsAsCompletedWithNoRewardAndNoBoost) {
    LevelOffers g(2);
    ASSERT_TRUE(g.Lost());
    const int32_t paid = SaveData::Instance().Coins;
    g.TakeOffer(kFail, "Skip");
    EXPECT_TRUE(g.tw.log().Contains("Skip Level"));
    EXPECT_FALSE(g.Shown(kFail));
    ASSERT_TRUE(g.Shown(kComplete));
    EXPECT_EQ(g.tw.Find(std::string(kComplete) + "/Panel/Earned/Coins")->GetComponent<Text>()->text,
              "0");
    // The third level was the last open one, so skipping it opens the fourth, just as winning
    // would.
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 4);
    EXPECT_NE(g.tw.ReadDataFile("SavedGame.json").find("\"LevelsUnlocked\": 4"), std::string::npos);
    EXPECT_EQ(SaveData::Instance().Coins, paid);
    // Long enough for the wall's second look as well, so the boost is not merely late.
    g.tw.StepSeconds(3.0);
    EXPECT_FALSE(g.Shown(std::string(kComplete) + "/Panel/OfferSlot/Boost")) << "nothing to double";
}

TEST(LevelOffers, TheCoinBoostPaysTheLevelsRewardOnceMore) {
    LevelOffers g(0);
    g.tw.StepSeconds(1.0);
    // Ends the level directly, since only the panel and its reward matter here and no petal has to
    // hit.
    g.controller->LevelComplete();
    ASSERT_TRUE(g.RunUntil([&] { return g.Shown(kComplete); }, 10.0));
    ASSERT_TRUE(g.Shown(std::string(kComplete) + "/Panel/OfferSlot/Boost"));
    const int32_t before = SaveData::Instance().Coins;
    const int32_t reward = g.controller->rewardSoFar();
    ASSERT_GT(reward, 0);
    g.TakeOffer(kComplete, "Boost");
    EXPECT_EQ(SaveData::Instance().Coins, before + reward);
    EXPECT_FALSE(g.Shown(std::string(kComplete) + "/Panel/OfferSlot/Boost"));
    // Goes past the hidden button, so the refusal to pay twice has to come from the controller
    // itself.
    g.controller->DoubleYourReward();  // however it is asked again
    EXPECT_EQ(SaveData::Instance().Coins, before + reward);
    EXPECT_NE(
        g.tw.ReadDataFile("SavedGame.json").find("\"Coins\": " + std::to_string(before + reward)),
        std::string::npos);
}

}  // namespace
}  // namespace henna::game
