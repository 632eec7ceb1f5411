// The pause button of the story scenes: its question stops the game's time, No plays on, Yes
// leaves through the scene's loading bar for the main menu with every coin kept and no ad.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Time.h"
#include "tests/game/dressup/DressUpPlay.h"

namespace henna::game {
namespace {

using testing::DressUpRun;

struct PauseCase {
    const char* scene;
    const char* pause;  ///< path of the pause button
};

const PauseCase kCases[] = {
    {"GirlSpa", "/Canvas/Hud/Pause"},
    {"BoyMehndi", "/Canvas/Hud/Pause"},
    {"GirlJewelry", "/Canvas/TopBar/Pause"},
    {"BoyDressing", "/Canvas/TopBar/Pause"},
};

int Interstitials(TestWorld& tw) {
    auto& a = tw.analytics();
    return a.Count("iOS Admob Inerstital : Shown") + a.Count("iOS Admob Inerstital : Not Shown");
}

TEST(PauseDialog, TimeStandsStillUntilNoAndYesLeavesForTheMenuKeepingTheCoins) {
    for (const PauseCase& c : kCases) {
        SCOPED_TRACE(c.scene);
        DressUpRun r;
        r.Enter(c.scene);
        DressUpRun::Coins() = 4321;

        r.Tap(c.pause);
        ASSERT_TRUE(r.Shown("/Canvas/PauseDialog"));
        EXPECT_EQ(Time::timeScale(), 0.0f);
        const double frozen = Time::time();
        r.tw().StepSeconds(1.0);
        EXPECT_EQ(Time::time(), frozen) << "nothing moves while the question is open";

        r.Tap("/Canvas/PauseDialog/Panel/No");
        EXPECT_FALSE(r.Shown("/Canvas/PauseDialog"));
        EXPECT_EQ(Time::timeScale(), 1.0f);

        r.Tap(c.pause);
        const int ads = Interstitials(r.tw());
        const auto loads = r.tw().sceneLoads().size();
        r.Tap("/Canvas/PauseDialog/Panel/Yes");
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_TRUE(r.Shown("/Canvas/LoadingPanel"));
        for (int f = 0; f < 60 * 20 && r.tw().sceneLoads().size() == loads; ++f)
            r.tw().Step();
        ASSERT_EQ(r.tw().sceneLoads().size(), loads + 1);
        EXPECT_EQ(r.tw().sceneLoads().back(), "MyMainMenu");
        EXPECT_EQ(Interstitials(r.tw()), ads);
        EXPECT_EQ(DressUpRun::Coins(), 4321);
    }
}

}  // namespace
}  // namespace henna::game
