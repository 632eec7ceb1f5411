/*
 * Starts tweens on objects in a test world, steps the clock and compares transforms with where
 * they should be by then. Near-equality is used in mid-flight, where the result depends on how
 * frames fall, and tight equality once a tween has ended. Replacing, stopping, looping, pausing
 * and the world's settled state are checked the same way.
 */
#include <gtest/gtest.h>

#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tween.h"

namespace henna {
namespace {

TEST(Tween, MovesToTheTargetOverItsTimeAndEnds) {
    TestWorld tw;
    GameObject* o = tw.Create("O");
    o->transform().SetLocalPosition({0, 0, 0});
    Tween::MoveTo(*o, TweenArgs().Set("x", 120).Set("time", 2.0).Set("easeType", "linear"));
    tw.StepSeconds(1.0);
    // Linear movement covers 60 units a second, so the tolerance of 1.5 allows for 0.025 seconds
    // of frame rounding.
    EXPECT_NEAR(o->transform().localPosition().x, 60.0f, 1.5f);
    EXPECT_FLOAT_EQ(o->transform().localPosition().y, 0.0f);  // axes not named stay put
    // The total is now 2.1 seconds, just past the end. The tween must land on the target exactly,
    // not overshoot, and leave the object's list.
    tw.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, 120.0f);
    EXPECT_TRUE(Tween::TweensOf(*o).empty());
}

TEST(Tween, RealTimeTweensRunWhileTheGameIsPausedOthersWait) {
    TestWorld tw;
    GameObject* real = tw.Create("Real");
    GameObject* scaled = tw.Create("Scaled");
    Tween::ScaleTo(*real, TweenArgs().Set("x", 2).Set("time", 0.5).Set("ignoreTimeScale", true));
    Tween::ScaleTo(*scaled, TweenArgs().Set("x", 2).Set("time", 0.5));
    // Set after both tweens have started, so the pause catches them under way. Frames still run at
    // scale 0, but only the tween that ignores the scale moves.
    Time::SetTimeScale(0.0f);
    tw.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(real->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(scaled->transform().localScale().x, 1.0f);
    // The time scale is set without naming a world, so it is put back to 1. EXPECT does not leave
    // the test on failure, so this line runs either way.
    Time::SetTimeScale(1.0f);
}

TEST(Tween, PingPongGoesBackAndALoopPausesByItsDelay) {
    TestWorld tw;
    GameObject* o = tw.Create("O");
    const TweenId id =
        Tween::RotateTo(*o, TweenArgs().Set("z", 90).Set("time", 1.0).Set("loopType", "pingPong"));
    tw.StepSeconds(1.0);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90.0f, 0.5f);
    tw.StepSeconds(1.0);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 0.0f, 0.5f);

    // The third swing has already begun, so the delay first applies after it. That swing ends at 3
    // seconds, and the pause then lasts until 5, which leaves 4.5 still at 90 degrees.
    Tween::SetDelay(id, 2.0);  // a pause before each repetition
    tw.StepSeconds(1.0);
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90.0f, 0.5f);
    tw.StepSeconds(1.5);  // still pausing
    EXPECT_NEAR(o->transform().localEulerAngles().z, 90.0f, 0.5f);
    ASSERT_EQ(Tween::TweensOf(*o).size(), 1u);
    EXPECT_EQ(Tween::TweensOf(*o)[0].type, "rotate");
}

TEST(Tween, StopAReplacedKindAndADestroyedObjectEndTheirTweens) {
    TestWorld tw;
    GameObject* o = tw.Create("O");
    Tween::MoveTo(*o, TweenArgs().Set("x", 100).Set("time", 1.0));
    Tween::MoveTo(*o, TweenArgs().Set("x", -100).Set("time", 1.0));  // replaces the first
    Tween::ScaleTo(*o, TweenArgs().Set("x", 3).Set("time", 1.0));
    // One move and one scale: a new tween replaces only one of its own kind.
    EXPECT_EQ(Tween::TweensOf(*o).size(), 2u);
    tw.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, -100.0f);

    Tween::MoveTo(*o, TweenArgs().Set("x", 50).Set("time", 1.0));
    Tween::Stop(*o);
    tw.Step();
    EXPECT_FLOAT_EQ(o->transform().localPosition().x, -100.0f);

    // A looping tween would not end by itself, so a count of zero can only come from the object's
    // destruction.
    Tween::MoveTo(*o, TweenArgs().Set("x", 50).Set("time", 1.0).Set("loopType", "loop"));
    tw.world().Destroy(o);
    tw.Step(2);
    EXPECT_EQ(tw.world().tweens().count(), 0u);
}

TEST(Tween, UnknownEaseNameFallsBackToLinearWithAWarning) {
    TestWorld tw;
    GameObject* o = tw.Create("O");
    // The key is in lower case here and "easeType" in the first test. The warning about the value
    // shows that this spelling is read too.
    Tween::MoveTo(*o, TweenArgs().Set("x", 100).Set("time", 1.0).Set("easetype", "wobbly"));
    EXPECT_TRUE(tw.log().Contains("no ease named 'wobbly'", LogLevel::Warning));
    tw.StepSeconds(0.5);
    EXPECT_NEAR(o->transform().localPosition().x, 50.0f, 1.5f);
}

}  // namespace
}  // namespace henna

namespace henna {
namespace {

// What counts as a scene still moving: a tween that ends by itself on a shown object, or one
// announced to come; a looping tween, or one on a hidden object, does not.
TEST(Tween, OnlyEndingTweensOfShownObjectsAndAnnouncedOnesKeepTheWorldUnsettled) {
    TestWorld tw;
    TweenRunner& tweens = tw.world().tweens();
    GameObject* breathing = tw.Create("Breathing");
    // A ping-pong runs for ever, so waiting for it would leave the world unsettled for good.
    Tween::ScaleTo(*breathing,
                   TweenArgs().Set("x", 1.1).Set("time", 0.5).Set("loopType", "pingPong"));
    EXPECT_TRUE(tweens.Settled());
    GameObject* hidden = tw.Create("Hidden");
    Tween::MoveTo(*hidden, TweenArgs().Set("x", 50).Set("time", 1.0));
    // The move has not finished, but hiding its object is enough to leave it out.
    hidden->SetActive(false);
    EXPECT_TRUE(tweens.Settled());
    GameObject* popping = tw.Create("Popping");
    Tween::ScaleTo(*popping, TweenArgs().Set("x", 2).Set("time", 0.5));
    EXPECT_FALSE(tweens.Settled());
    tw.StepSeconds(0.6);
    EXPECT_TRUE(tweens.Settled()) << "the pop-in has ended";
    {
        // The announcement lasts as long as this object, so it needs a name: an unnamed temporary
        // would be gone before the check.
        const TweensToCome coming(tw.world().tweens());
        EXPECT_FALSE(tweens.Settled());
    }
    EXPECT_TRUE(tweens.Settled());
}

}  // namespace
}  // namespace henna
