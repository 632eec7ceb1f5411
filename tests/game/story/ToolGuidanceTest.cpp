// What shows a newcomer how to use the makeover tools in the shipped scenes: an instruction
// line per tool, a hand that glides from the resting tool to what it works on, and a ring at
// the working tip of a tool that works with its tip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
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
    tw.StepSeconds(1.25);
    EXPECT_LT(Distance(hand->transform().position().xy(), hair0), 3.0f);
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
        nearestToPlucked = std::min(nearestToPlucked, Distance(at, hair0));
        for (int i = 1; i < 6; ++i) {
            GameObject* hair = Find("/Canvas/Face/BrowHair" + std::to_string(i));
            if (hair->GetComponent<BoxCollider2D>()->enabled() &&
                Distance(at, hair->transform().position().xy()) < 3.0f)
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

}  // namespace
}  // namespace henna::game
