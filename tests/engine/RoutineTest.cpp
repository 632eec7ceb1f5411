/*
 * Checks when the waits of a component's coroutines end and what ends a routine early. Waiter adds
 * an entry to steps around its waits, so the list shows how far a routine has come. StartCoroutine
 * runs the body up to its first wait at once; the rest runs within the world's frames.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

class Waiter : public Component {
  public:
    std::vector<std::string> steps;

    Routine Scaled(double s) {
        steps.push_back("begin");
        co_await Wait(s);
        steps.push_back("scaled");
    }
    Routine Real(double s) {
        co_await WaitRealtime(s);
        steps.push_back("real");
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            co_await NextFrame();
            steps.push_back("frame " + std::to_string(Time::frameCount()));
        }
    }
};

TEST(Routines, ScaledWaitStopsWhileTimeScaleIsZeroRealWaitDoesNot) {
    TestWorld tw;
    auto* w = tw.Create("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Scaled(1.0));
    w->StartCoroutine(w->Real(1.0));
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin"}));
    Time::SetTimeScale(0.0f);
    // Two real seconds are enough for the real wait of one, while the scaled wait does not move at
    // all.
    tw.StepSeconds(2.0);
    EXPECT_EQ(w->steps, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1.0f);
    tw.StepSeconds(0.9);
    // The scaled wait has used 0.9 of its second; the 0.2 that follow take it past the end.
    EXPECT_EQ(w->steps.size(), 2u);
    tw.StepSeconds(0.2);
    EXPECT_EQ(w->steps.back(), "scaled");
}

TEST(Routines, WaitEndsOnTheFrameItsTimeIsReachedWhateverTheFrameRate) {
    for (double dt : {1.0 / 30, 1.0 / 60, 1.0 / 144}) {
        TestWorld tw;
        auto* w = tw.Create("W")->AddComponent<Waiter>();
        w->StartCoroutine(w->Scaled(2.0));
        int frames = 0;
        // The limit keeps a wait that does not end from hanging the test. At 1/144 a wait of two
        // seconds takes about 288 frames, well below it.
        while (w->steps.size() < 2 && frames < 1000) {
            tw.world().Frame(dt);
            ++frames;
        }
        // The end may miss 2.0 by one frame at most; the 1e-9 allows for rounding in the summed
        // steps.
        EXPECT_NEAR(tw.world().time().time, 2.0, dt + 1e-9) << "dt " << dt;
    }
}

TEST(Routines, ResumedOncePerFrame) {
    TestWorld tw;
    auto* w = tw.Create("W")->AddComponent<Waiter>();
    w->StartCoroutine(w->Frames());
    tw.Step(3);
    // A wait begun before the first step ends in frame 1, not a frame later.
    EXPECT_EQ(w->steps, (std::vector<std::string>{"frame 1", "frame 2", "frame 3"}));
}

TEST(Routines, EndWithTheirObjectDeactivationAndTheirScene) {
    TestWorld tw;
    auto* a = tw.Create("A")->AddComponent<Waiter>();
    auto* b = tw.Create("B")->AddComponent<Waiter>();
    a->StartCoroutine(a->Scaled(1.0));
    b->StartCoroutine(b->Scaled(1.0));
    EXPECT_EQ(tw.world().routines().count(), 2u);
    tw.world().Destroy(&a->gameObject());
    // One object is destroyed and the other only switched off; either ends the routine for good,
    // and switching b on again does not bring its routine back.
    b->gameObject().SetActive(false);
    tw.Step();
    EXPECT_EQ(tw.world().routines().count(), 0u);
    b->gameObject().SetActive(true);
    tw.StepSeconds(2.0);
    EXPECT_EQ(b->steps, (std::vector<std::string>{"begin"}));
}

class SelfStopper : public Component {
  public:
    int after = 0;
    Routine HideSelfThenContinue() {
        co_await Wait(0.1);
        gameObject().SetActive(false);  // kills this very routine
        ++after;                        // still runs to the next suspension
        co_await Wait(0.1);
        ++after;
    }
};

TEST(Routines, RoutineThatDeactivatesItsOwnObjectIsFreedSafely) {
    TestWorld tw;
    auto* s = tw.Create("S")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->HideSelfThenContinue());
    tw.StepSeconds(1.0);
    // The line after SetActive still ran, but the second wait was not resumed, or this would be 2.
    EXPECT_EQ(s->after, 1);
    EXPECT_EQ(tw.world().routines().count(), 0u);
}

}  // namespace
}  // namespace henna
