// The back key in a level: it pauses through the pause button, resumes through the pause
// panel's close button, and does nothing once the level has ended.
#include <gtest/gtest.h>

#include "engine/input/DialogCloser.h"
#include "engine/services/Files.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/gameplay/ZNT_GameController.h"

namespace henna::game {
namespace {

TEST(GuardBackKey, PausesResumesAndStaysQuietOnTheResultPanel) {
    RegisterGameComponents();
    TestWorld tw;
    GameManager::Instance().selectedLevel = 1;  // a level without an instruction
    ASSERT_TRUE(tw.LoadScene("MyGamePlay"));
    tw.Step();
    auto* ctl = tw.Find("/Controller")->GetComponent<ZNT_GameController>();
    GameObject* pause = tw.Find("/Canvas/PausePanel");

    EXPECT_TRUE(PressBackKey(tw.world()));
    tw.Step();
    EXPECT_TRUE(pause->activeSelf());
    EXPECT_TRUE(ctl->timerIsPaused());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(PressBackKey(tw.world()));  // the panel's Resume
    tw.Step();
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_FALSE(ctl->timerIsPaused());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    GameManager::Instance().showStats = true;
    ctl->LevelComplete();
    tw.StepSeconds(2.0);
    ASSERT_TRUE(tw.Find("/Canvas/LevelCompletePanel")->activeSelf());
    EXPECT_FALSE(PressBackKey(tw.world()));
    tw.Step();
    EXPECT_FALSE(pause->activeSelf());
    EXPECT_TRUE(tw.Find("/Canvas/LevelCompletePanel")->activeSelf());
}

}  // namespace
}  // namespace henna::game
