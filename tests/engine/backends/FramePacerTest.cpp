#include "engine/backends/FramePacer.h"

#include <gtest/gtest.h>

namespace henna {
namespace {

// Runs `frames` frames that each take `work` seconds before presenting, sleeping as the pacer
// says; returns the time at the end.
double RunFrames(FramePacer& pacer, double start, int frames, double work) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        now += work;
        now += pacer.PauseAt(now);
    }
    return now;
}

TEST(FramePacer, TheDisplaysRateOrSixtyWhenItReportsNothingPlausible) {
    struct Case {
        double hz;
        double expected;
    };
    for (const Case c :
         {Case{144, 144}, Case{60, 60}, Case{0, 60}, Case{-1, 60}, Case{5, 60}, Case{100000, 60}}) {
        EXPECT_NEAR(1.0 / FramePacer(c.hz, false).interval(), c.expected, 1e-9) << c.hz;
    }
}

TEST(FramePacer, WithoutVsyncQuickFramesAreHeldToTheRate) {
    FramePacer pacer(60, false);
    EXPECT_TRUE(pacer.pacingByClock());
    const double end = RunFrames(pacer, 100.0, 601, 0.002);
    // 600 intervals after the first frame ended, give or take the last frame's work.
    EXPECT_NEAR(end - 100.0, 0.002 + 600.0 / 60.0, 0.003);
}

TEST(FramePacer, SlowFramesAreNotDelayedAndALateOneIsNotFollowedByABurst) {
    FramePacer pacer(60, false);
    const double interval = pacer.interval();
    double now = RunFrames(pacer, 0.0, 10, 0.001);
    // A frame that takes four intervals (a scene load) is not paused after ...
    now += 4 * interval;
    EXPECT_DOUBLE_EQ(pacer.PauseAt(now), 0.0);
    // ... and the quick frames after it are paced again at once, not let through to catch up.
    now += 0.001;
    const double pause = pacer.PauseAt(now);
    EXPECT_NEAR(pause, interval - 0.001, 1e-9);
    now += pause;
    // A frame slower than the rate is never paused.
    for (int i = 0; i < 5; ++i) {
        now += 1.5 * interval;
        EXPECT_DOUBLE_EQ(pacer.PauseAt(now), 0.0);
    }
}

TEST(FramePacer, VsyncThatWaitsIsTrustedAndOneThatDoesNotIsReplacedByTheClock) {
    FramePacer waits(60, true);
    RunFrames(waits, 0.0, 600, 1.0 / 60.0);  // presenting takes the whole interval
    EXPECT_FALSE(waits.pacingByClock());

    // A display's jitter: a late frame, then a quick one catching up, over and over.
    FramePacer jitters(60, true);
    double now = 0.0;
    for (int i = 0; i < 300; ++i) {
        now = RunFrames(jitters, now, 1, 1.6 / 60.0);
        now = RunFrames(jitters, now, 1, 0.4 / 60.0);
    }
    EXPECT_FALSE(jitters.pacingByClock());

    // A present that never waits on a busy machine: every fourth frame is slow for other
    // reasons, which does not keep the clock from taking over.
    FramePacer busy(60, true);
    now = 0.0;
    for (int i = 0; i < 100 && !busy.pacingByClock(); ++i) {
        now = RunFrames(busy, now, 3, 0.0005);
        now = RunFrames(busy, now, 1, 1.0 / 60.0);
    }
    EXPECT_TRUE(busy.pacingByClock());

    // Presenting that returns at once: after a short run of quick frames, the clock paces.
    FramePacer never(60, true);
    const double start = RunFrames(never, 0.0, FramePacer::kFastFramesToDistrust + 1, 0.0005);
    EXPECT_TRUE(never.pacingByClock());
    const double end = RunFrames(never, start, 600, 0.0005);
    EXPECT_NEAR(end - start, 600.0 / 60.0, 0.01);
}

}  // namespace
}  // namespace henna
