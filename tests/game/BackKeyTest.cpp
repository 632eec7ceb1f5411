// The back key in the shipped scenes: it opens each scene's leave question, a second press
// answers it with No, and it never leaves a scene (or the game) without a Yes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/DialogCloser.h"
#include "engine/services/Platform.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "game/RegisterGame.h"
#include "tests/support/ShippedScenes.h"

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

// On the final panels (after the makeup, at the wedding) the back key asks the same question
// as the pause button: No stays on the panel, Yes goes to the main menu.
TEST(BackKey, OnAFinalPanelAsksBeforeGoingToTheMenu) {
    RegisterGameComponents();
    for (const char* scene : {"GirlMakeup", "Wedding"}) {
        SCOPED_TRACE(scene);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.Step(2);
        GameObject* panel = tw.Find("/Canvas/FinalPanel");
        GameObject* question = tw.Find("/Canvas/PauseDialog");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(question, nullptr);
        panel->SetActive(true);
        tw.Step();
        const auto loads = tw.sceneLoads().size();

        EXPECT_TRUE(PressBackKey(tw.world()));
        tw.Step();
        EXPECT_TRUE(question->activeInHierarchy());
        EXPECT_TRUE(PressBackKey(tw.world()));  // No
        tw.StepSeconds(5.0);
        EXPECT_FALSE(question->activeInHierarchy());
        EXPECT_TRUE(panel->activeInHierarchy());
        EXPECT_EQ(tw.sceneLoads().size(), loads);

        EXPECT_TRUE(PressBackKey(tw.world()));
        tw.Step();
        ASSERT_TRUE(tw.WaitUntilTappable(tw.Find("/Canvas/PauseDialog/Panel/Yes")));
        tw.TapObject(tw.Find("/Canvas/PauseDialog/Panel/Yes"));
        for (int f = 0; f < 60 * 10 && tw.sceneLoads().size() == loads; ++f)
            tw.Step();
        ASSERT_EQ(tw.sceneLoads().size(), loads + 1);
        EXPECT_EQ(tw.sceneLoads().back(), "MyMainMenu");
    }
}

// One state of a scene the back key is tried in: as it stands a few seconds after loading, or
// with one of its dialogs open (a final panel, a purchase question, the pause panel ...).
struct SceneState {
    std::string scene;
    std::string dialog;  ///< path of the dialog opened first, or "" for none
};

// Runs the scene into the state, then presses the back key `presses` times a second apart
// (none: what the scene does by itself meanwhile) and plays on a while. What it loaded, and
// whether it asked to quit.
struct Outcome {
    std::vector<std::string> loads;
    bool quit = false;
};

Outcome Play(const SceneState& state, int presses) {
    TestWorld tw;
    if (!tw.LoadScene(state.scene)) return {};
    tw.StepSeconds(3.0);
    const auto before = tw.sceneLoads().size();
    if (!state.dialog.empty()) {
        for (GameObject* o = tw.Find(state.dialog); o; o = o->parent())
            o->SetActive(true);
        tw.Step();
    }
    for (int i = 0; i < presses; ++i) {
        PressBackKey(tw.world());
        tw.StepSeconds(1.0);
    }
    tw.StepSeconds(8.0 - presses);
    Outcome out;
    out.loads.assign(tw.sceneLoads().begin() + static_cast<std::ptrdiff_t>(before),
                     tw.sceneLoads().end());
    out.quit = Platform::QuitRequested();
    return out;
}

std::string PathOf(const GameObject* o) {
    std::string path;
    for (; o; o = o->parent())
        path = "/" + o->name() + path;
    return path;
}

// The menus of the mini-game step back one menu on the back key, as a phone's menus do:
// nothing is lost there. Every other scene stays where it is.
const std::pair<const char*, const char*> kBackNavigation[] = {
    {"MyPlayerSelection", "MyMainMenu"},
    {"MyLevelSelection", "MyPlayerSelection"},
};

TEST(BackKey, NeverLeavesAShippedSceneOrTheGameWithoutAYes) {
    RegisterGameComponents();
    std::vector<SceneState> states;
    for (const std::string& scene : testing::ShippedSceneNames()) {
        states.push_back({scene, ""});
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene)) << scene;
        tw.Step();
        tw.world().ForEachObject(
            [&](GameObject& o) {
                if (o.CompareTag(kDialogTag)) states.push_back({scene, PathOf(&o)});
            },
            true);
    }
    for (const SceneState& state : states) {
        SCOPED_TRACE(state.scene + " " + state.dialog);
        const Outcome alone = Play(state, 0);
        const Outcome pressed = Play(state, 4);
        EXPECT_FALSE(pressed.quit);
        std::vector<std::string> loads = pressed.loads;
        for (const auto& [from, to] : kBackNavigation) {
            // Once it has stepped back, the presses left go to the menu it is in.
            if (state.scene == from && !loads.empty() && loads.front() == to) loads.resize(1);
        }
        std::vector<std::string> allowed = alone.loads;
        for (const auto& [from, to] : kBackNavigation)
            if (state.scene == from && loads.size() == 1 && loads[0] == to) allowed = loads;
        EXPECT_EQ(loads, allowed) << "the back key left the scene";
    }
}

}  // namespace
}  // namespace henna::game
