#include "engine/services/Clock.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

using namespace std::chrono;

TEST(Clock, APinnedClockRunsWithTheWorldsRealTimeOnly) {
    TestWorld tw;
    Clock::Pin();
    EXPECT_TRUE(Clock::pinned());
    EXPECT_EQ(Clock::UtcNow(), Clock::kPinnedStart);
    tw.world().time().timeScale = 0.0f;  // a paused game still sees the day go on
    tw.Step(120);
    EXPECT_EQ(duration_cast<milliseconds>(Clock::UtcNow() - Clock::kPinnedStart).count(), 2000);
}

TEST(Clock, PinningEndsWithTheRun) {
    {
        TestWorld tw;
        Clock::Pin(Clock::TimePoint{seconds{5}});
    }
    EXPECT_FALSE(Clock::pinned());
    const auto now = Clock::UtcNow();
    EXPECT_GT(now, Clock::kPinnedStart);  // the system's clock: after 2024
}

}  // namespace
}  // namespace henna
