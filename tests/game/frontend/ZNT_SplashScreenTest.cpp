/*
 * Runs the splash component in a stepped test world and checks its effects: a bar that fills over
 * the wait time, a next scene loaded once it is full, and a game started unpaused with its record
 * written. Tests with their own props build a Splash, which writes two small scene files into a
 * temporary asset folder and opens a TestWorld on it; the test then loads the splash scene and
 * steps frames. The last test opens a TestWorld with default options and loads the shipped splash
 * instead.
 */
#include "game/frontend/ZNT_SplashScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/media/AudioSource.h"
#include "engine/services/Platform.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/ads/KelvaneSDK.h"
#include "game/core/GameManager.h"
#include "tests/game/core/SaveFileChecks.h"
#include "tests/support/TempAssets.h"

namespace henna::game {
namespace {

// A splash scene of the test's own, leading to an empty GirlSpa.
struct Splash {
    // The world already exists when this body runs, but the scene files only have to be there
    // before a test calls LoadScene. props is pasted in as it stands, so it must be a complete
    // JSON object.
    explicit Splash(const std::string& props) {
        RegisterGameComponents();
        assets.Scene("GirlSpa", R"({"objects": [{"name": "Spa"}]})");
        assets.Scene("MySplashScreen", R"({"objects": [
            {"name": "Bar", "components": [{"type": "Image", "fillAmount": 0.7}]},
            {"name": "Splash", "components": [{"type": "ZNT_SplashScreen", "splashProps": )" +
                                           props + "}]}]}");
    }
    static TestWorldOptions Options(const testing::TempAssets& a) {
        TestWorldOptions o;
        o.assetDir = a.dir();
        return o;
    }
    // Keep assets declared before tw: members are built in this order, and tw's initializer reads
    // the folder from assets.
    testing::TempAssets assets;
    TestWorld tw{Options(assets)};
};

TEST(ZNT_SplashScreen, FillsTheBarOverItsWaitTimeThenLoadsTheNextScene) {
    Splash s(R"({"fillBar": "/Bar", "waitTime": 3, "nextScene": "GirlSpa"})");
    ASSERT_TRUE(s.tw.LoadScene("MySplashScreen"));
    s.tw.Step();
    Image* bar = s.tw.Find("/Bar")->GetComponent<Image>();
    EXPECT_LT(bar->fillAmount, 0.05f) << "emptied when the splash starts";
    s.tw.StepSeconds(1.5);
    // One frame plus 1.5 s makes 91 frames, and 91/180 is about 0.506, within the tolerance.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    // 3 s at 60 frames a second: the bar is full on the 180th frame of the splash.
    s.tw.Step(179 - 91);
    EXPECT_EQ(s.tw.Find("/Spa"), nullptr);
    s.tw.Step(1);
    EXPECT_NE(s.tw.Find("/Spa"), nullptr);
    EXPECT_EQ(s.tw.sceneLoads().back(), "GirlSpa");
}

TEST(ZNT_SplashScreen, StartsTheRunUnpausedLoadsTheRecordAndKeepsTheScreenAwake) {
    Splash s(R"({"fillBar": "/Bar", "waitTime": 1, "nextScene": "GirlSpa"})");
    // All three settings start out opposite to what the splash must leave, so the checks cannot
    // pass on defaults.
    Time::SetTimeScale(0.0f);
    AudioListener::SetPause(true);
    Platform::SetScreenNeverSleeps(false);
    ASSERT_TRUE(s.tw.LoadScene("MySplashScreen"));
    s.tw.Step();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(AudioListener::paused());
    EXPECT_TRUE(Platform::ScreenNeverSleeps());
    EXPECT_TRUE(GameManager::Instance().Initialized);
    EXPECT_EQ(testing::SaveFileFault(s.tw.ReadDataFile("SavedGame.json")), "");
    EXPECT_TRUE(s.tw.log().Contains("New Game Creation Successful --> "));
}

TEST(ZNT_SplashScreen, WithoutABarNothingFillsAndNothingLoads) {
    Splash s(R"({"waitTime": 0.5, "nextScene": "GirlSpa"})");
    ASSERT_TRUE(s.tw.LoadScene("MySplashScreen"));
    // Six times the wait time, so a load that was merely late would show up.
    s.tw.StepSeconds(3);
    EXPECT_EQ(s.tw.Find("/Spa"), nullptr);
    EXPECT_FLOAT_EQ(s.tw.Find("/Bar")->GetComponent<Image>()->fillAmount, 0.7f);
}

TEST(ZNT_SplashScreen, AZeroWaitLoadsAtOnceInsteadOfDividingByIt) {
    Splash s(R"({"fillBar": "/Bar", "waitTime": 0, "nextScene": "GirlSpa"})");
    ASSERT_TRUE(s.tw.LoadScene("MySplashScreen"));
    s.tw.Step(2);
    EXPECT_NE(s.tw.Find("/Spa"), nullptr);
}

// The shipped splash: the first scene of the game, holding the ad service.
TEST(ZNT_SplashScreen, TheShippedSplashWritesTheRecordStartsTheAdServiceAndMovesOn) {
    RegisterGameComponents();
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MySplashScreen"));
    tw.Step();
    EXPECT_EQ(testing::SaveFileFault(tw.ReadDataFile("SavedGame.json")), "");
    ASSERT_NE(KelvaneSDK::instance.get(), nullptr);
    EXPECT_TRUE(KelvaneSDK::instance->isTest);
    ASSERT_NE(tw.Find("/Canvas/Bar/Fill"), nullptr);
    tw.StepSeconds(2);
    // The next scene was asked for (it may or may not build yet); the service outlives it.
    EXPECT_TRUE(tw.log().Contains("MyMainMenu"));
    EXPECT_NE(KelvaneSDK::instance.get(), nullptr);
}

}  // namespace
}  // namespace henna::game
