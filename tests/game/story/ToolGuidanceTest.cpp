// What shows a newcomer how to use the makeover tools in the shipped scenes: an instruction
// line per tool, a hand that glides from the resting tool to what it works on, and a ring at
// the working tip of a tool that works with its tip; and a tool that works with its tip works
// where the finger is, wherever on the tool the finger took it up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/story/ToolTargets.h"
#include "game/ui_anim/HandHint.h"
#include "tests/game/story/StoryPlay.h"

namespace henna::game {
namespace {

using testing::DragThrough;
using testing::GripOf;
using testing::TargetPoint;

struct ShippedSpa : ::testing::Test {
    ShippedSpa() {
        RegisterGameComponents();
        EXPECT_TRUE(tw.LoadScene("GirlSpa"));
        tw.Step(2);
    }
    GameObject* Find(const std::string& path) {
        GameObject* o = tw.Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    /// The instruction line on screen now ("" when none).
    std::string Line() {
        GameObject* panel = Find("/Canvas/Tutorial/MsgPanel");
        if (!panel->activeInHierarchy()) return "";
        std::string shown;
        for (std::size_t i = 0; i < panel->childCount(); ++i) {
            if (panel->child(i)->activeInHierarchy())
                shown += panel->child(i)->GetComponent<Text>()->text;
        }
        return shown;
    }
    static float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    TestWorld tw;
};

TEST_F(ShippedSpa, EachToolHasItsLineWhileInUseAndTheNextComesWithTheNextTool) {
    EXPECT_EQ(Line(), "Pluck each hair with the tips");
    GameObject* tweezer = Find("/Canvas/Tools/Tweezer");
    DragThrough(tw, tweezer, {TargetPoint(Find("/Canvas/Face/BrowHair0"))});
    EXPECT_EQ(Line(), "Pluck each hair with the tips") << "one hair is not the whole step";
    const std::string hairs = "/Canvas/Face/BrowHair";
    DragThrough(tw, tweezer,
                {TargetPoint(Find(hairs + "1")), TargetPoint(Find(hairs + "2")),
                 TargetPoint(Find(hairs + "5")), TargetPoint(Find(hairs + "4")),
                 TargetPoint(Find(hairs + "3"))});
    ASSERT_FALSE(tweezer->activeSelf());
    EXPECT_EQ(Line(), "");
    tw.StepSeconds(3.1);
    EXPECT_EQ(Line(), "Press each pimple with the tip");
}

TEST_F(ShippedSpa, TheRestingToolsHandGlidesToTheNextTargetAndBack) {
    GameObject* hand = Find("/Canvas/Tools/Tweezer/UpIndicator");
    const Vec2 home = hand->transform().position().xy();
    const Vec2 hair0 = Find("/Canvas/Face/BrowHair0")->transform().position().xy();
    // The hand's picture points up: its fingertip is near the top, not at its middle.
    const Vec2 fingertip = hand->GetComponent<HandHint>()->fingertip;
    ASSERT_LT(fingertip.y, -hand->transform().worldRect().size.y * 0.3f);
    tw.StepSeconds(1.25);
    EXPECT_LT(Distance(hand->transform().position().xy() + fingertip, hair0), 3.0f)
        << "the fingertip lands on the hair, where the player's finger goes";
    tw.StepSeconds(0.7);
    EXPECT_LT(Distance(hand->transform().position().xy(), home), Distance(home, hair0) * 0.5f)
        << "and starts again from the tool";

    // A plucked hair is skipped: the hand goes to one still waiting.
    GameObject* tweezer = Find("/Canvas/Tools/Tweezer");
    DragThrough(tw, tweezer, {TargetPoint(Find("/Canvas/Face/BrowHair0"))});
    ASSERT_FALSE(Find("/Canvas/Face/BrowHair0")->GetComponent<BoxCollider2D>()->enabled());
    bool reachedWaitingHair = false;
    float nearestToPlucked = 1e9f;
    for (int f = 0; f < 180; ++f) {
        tw.Step();
        const Vec2 at = hand->transform().position().xy();
        nearestToPlucked = std::min(nearestToPlucked, Distance(at + fingertip, hair0));
        for (int i = 1; i < 6; ++i) {
            GameObject* hair = Find("/Canvas/Face/BrowHair" + std::to_string(i));
            if (hair->GetComponent<BoxCollider2D>()->enabled() &&
                Distance(at + fingertip, hair->transform().position().xy()) < 3.0f)
                reachedWaitingHair = true;
        }
    }
    EXPECT_TRUE(reachedWaitingHair);
    EXPECT_GT(nearestToPlucked, 20.0f);
}

TEST_F(ShippedSpa, AHeldTipToolShowsARingOverItsWorkingEnd) {
    GameObject* tweezer = Find("/Canvas/Tools/Tweezer");
    GameObject* ring = Find("/Canvas/Tools/Tweezer/DownIndicator/TipRing");
    EXPECT_FALSE(ring->activeInHierarchy());
    tw.Press(GripOf(tweezer));
    tw.DragTo({270, 600}, 6);
    ASSERT_TRUE(ring->activeInHierarchy());
    const Rect tip = tweezer->GetComponent<BoxCollider2D>()->worldRect();
    EXPECT_LT(Distance(ring->transform().position().xy(), tip.center), 2.0f);
    EXPECT_GT(Distance(tip.center, TestWorld::CenterOf(tweezer)), 40.0f)
        << "the tip is well away from the tool's middle";
    tw.Release();
    EXPECT_FALSE(ring->activeInHierarchy());
}

struct TipToolCase {
    const char* tool;
    const char* waitFor;  ///< the step before it, done by a tap that sends the tool by itself
    const char* target;
};

TEST_F(ShippedSpa, ATipToolTakenUpByItsMiddleWorksWhereTheFingerIs) {
    const TipToolCase cases[] = {
        {"Tweezer", nullptr, "BrowHair0"},
        {"PimpleRemover", "Tweezer", "Pimple0"},
    };
    for (const TipToolCase& c : cases) {
        SCOPED_TRACE(c.tool);
        if (c.waitFor) {
            // The step before it: each of its targets touched in one drag.
            GameObject* before = Find(std::string("/Canvas/Tools/") + c.waitFor);
            const Vec2 grip = GripOf(before);
            tw.Press(grip);
            for (int i : {0, 1, 2, 5, 4, 3})
                tw.DragTo(TargetPoint(Find("/Canvas/Face/BrowHair" + std::to_string(i))), 6);
            tw.Release();
            ASSERT_FALSE(before->activeSelf());
            tw.StepSeconds(2.2);
        }
        GameObject* tool = Find(std::string("/Canvas/Tools/") + c.tool);
        ASSERT_TRUE(tool->activeInHierarchy());
        GameObject* target = Find(std::string("/Canvas/Face/") + c.target);
        const Vec2 middle = TestWorld::CenterOf(tool);
        ASSERT_EQ(tw.world().pointer().HitTest(middle), tool);
        ASSERT_GT(Distance(middle, GripOf(tool)), 40.0f) << "the tip is far from the middle";
        // Taken up by the middle, the finger put on the target, as a player does.
        tw.Press(middle);
        tw.DragTo(TargetPoint(target), 8);
        EXPECT_LT(Distance(GripOf(tool), TargetPoint(target)), 2.0f)
            << "the tip is under the finger";
        tw.Release();
        auto* box = target->GetComponent<BoxCollider2D>();
        EXPECT_TRUE(!target->activeSelf() || !box->enabled()) << c.target << " is worked on";
    }
}

// The strip the ad banner takes at the bottom of the 540 x 960 canvas.
constexpr float kBannerTop = 910.0f;

bool IsWithin(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The instruction line is read while the tool is in use, so it must not hide what the tool
// works on (any part of the character, shown now or later), the pause button or the coins,
// and the tools and their hands pass over it.
TEST(ShippedTaskScenes, TheInstructionLineHidesNeitherTheCharacterNorTheControls) {
    RegisterGameComponents();
    for (const char* scene : {"GirlSpa", "BoySpa", "GirlMehndi", "BoyMehndi"}) {
        SCOPED_TRACE(scene);
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene(scene));
        tw.Step(2);
        GameObject* panel = tw.Find("/Canvas/Tutorial/MsgPanel");
        GameObject* face = tw.Find("/Canvas/Face");
        GameObject* tools = tw.Find("/Canvas/Tools");
        ASSERT_TRUE(panel && face && tools);
        ASSERT_TRUE(panel->activeInHierarchy()) << "the first line shows";
        const Rect line = panel->transform().worldRect();
        EXPECT_LE(line.bottom(), kBannerTop);
        tw.world().ForEachObject(
            [&](GameObject& o) {
                if (!IsWithin(&o, face)) return;
                EXPECT_FALSE(RectsOverlap(line, o.transform().worldRect())) << o.Path();
                std::vector<BoxCollider2D*> boxes;
                o.GetComponents(boxes);
                for (const BoxCollider2D* box : boxes)
                    EXPECT_FALSE(RectsOverlap(line, box->worldRect())) << o.Path();
            },
            /*includeInactive=*/true);
        for (const char* control : {"/Canvas/Hud/Pause", "/Canvas/Hud/CoinDisplay"}) {
            GameObject* o = tw.Find(control);
            ASSERT_NE(o, nullptr) << control;
            EXPECT_FALSE(RectsOverlap(line, o->transform().worldRect())) << control;
        }
        const GameObject* canvas = tw.Find("/Canvas");
        std::size_t lineAt = 0, toolsAt = 0;
        for (std::size_t i = 0; i < canvas->childCount(); ++i) {
            if (IsWithin(panel, canvas->child(i))) lineAt = i;
            if (canvas->child(i) == tools) toolsAt = i;
        }
        EXPECT_LT(lineAt, toolsAt) << "the tools are drawn over the line";
    }
}

}  // namespace
}  // namespace henna::game
