// The back key in the shipped scenes: it opens each scene's leave question, and a second press
// answers it with No, so the player is where they were.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/DialogCloser.h"
#include "game/RegisterGame.h"

namespace henna::game {
namespace {

struct BackKeyScene {
    const char* scene;
    const char* question;  ///< the dialog the back key opens
};

const BackKeyScene kScenes[] = {
    {"MyMainMenu", "/Canvas/ExitDialogue"}, {"GirlSpa", "/Canvas/PauseDialog"},
    {"BoySpa", "/Canvas/PauseDialog"},      {"GirlMehndi", "/Canvas/PauseDialog"},
    {"BoyMehndi", "/Canvas/PauseDialog"},   {"GirlMakeup", "/Canvas/PauseDialog"},
    {"GirlJewelry", "/Canvas/PauseDialog"}, {"GirlDressing", "/Canvas/PauseDialog"},
    {"BoyDressing", "/Canvas/PauseDialog"},
};

TEST(BackKey, OpensTheSceneLeaveQuestionAndAPressMoreAnswersNo) {
    RegisterGameComponents();
    for (const BackKeyScene& c : kScenes) {
        SCOPED_TRACE(c.scene);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(c.scene));
        tw.StepSeconds(0.5);
        GameObject* question = tw.Find(c.question);
        ASSERT_NE(question, nullptr);
        ASSERT_FALSE(question->activeInHierarchy());
        // On a first start the menu's daily reward window stands open: the key closes it first.
        if (GameObject* window = tw.Find("/Canvas/DailyRewardWindow");
            window && window->activeInHierarchy()) {
            EXPECT_TRUE(PressBackKey(tw.world()));
            tw.Step();
            EXPECT_FALSE(window->activeInHierarchy());
            EXPECT_FALSE(question->activeInHierarchy());
        }
        const auto loads = tw.sceneLoads().size();

        EXPECT_TRUE(PressBackKey(tw.world()));
        tw.Step();
        EXPECT_TRUE(question->activeInHierarchy());
        EXPECT_TRUE(PressBackKey(tw.world()));
        tw.Step();
        EXPECT_FALSE(question->activeInHierarchy());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_EQ(tw.sceneLoads().size(), loads) << "still in the scene";
    }
}

// On the final panels (after the makeup, at the wedding) the back key is the panel's Home.
TEST(BackKey, OnAFinalPanelGoesHomeToTheMenu) {
    RegisterGameComponents();
    for (const char* scene : {"GirlMakeup", "Wedding"}) {
        SCOPED_TRACE(scene);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.Step(2);
        GameObject* panel = tw.Find("/Canvas/FinalPanel");
        ASSERT_NE(panel, nullptr);
        panel->SetActive(true);
        tw.Step();
        EXPECT_TRUE(PressBackKey(tw.world()));
        const auto loads = tw.sceneLoads().size();
        for (int f = 0; f < 60 * 10 && tw.sceneLoads().size() == loads; ++f)
            tw.Step();
        ASSERT_EQ(tw.sceneLoads().size(), loads + 1);
        EXPECT_EQ(tw.sceneLoads().back(), "MyMainMenu");
    }
}

}  // namespace
}  // namespace henna::game
