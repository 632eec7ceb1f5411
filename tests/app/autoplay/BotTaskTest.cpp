// The bot's plans run a frame at a time: nested tasks, results, and ending a plan mid-wait.
#include "app/autoplay/BotTask.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace henna::autoplay {
namespace {

// Checks nested coroutine plans by stepping a TaskRunner by hand. Small plans leave marks outside
// themselves, in a Trace, a counter or a flag, so the tests can see how far each ran and whether
// its locals were destroyed. Step returns true while the plan waits for another frame and false
// once it has ended, halted or been stopped.
struct Trace {
    std::vector<std::string> steps;
};

BotTask<int> Child(Trace& trace, int frames) {
    for (int i = 0; i < frames; ++i) {
        trace.steps.push_back("child " + std::to_string(i));
        co_await NextFrame();
    }
    co_return frames * 10;
}

BotTask<> Parent(Trace& trace) {
    trace.steps.push_back("parent start");
    const int a = co_await Child(trace, 2);
    const int b = co_await Child(trace, 0);  // finishes without spending a frame
    trace.steps.push_back("parent got " + std::to_string(a + b));
    co_await NextFrame();
    trace.steps.push_back("parent end");
}

TEST(BotTask, NestedTasksAdvanceOneFrameAtATimeAndHandBackTheirResults) {
    Trace trace;
    TaskRunner runner;
    runner.Start(Parent(trace));
    EXPECT_TRUE(trace.steps.empty()) << "a task starts only when the runner steps it";

    // Step 1 logs "parent start" and "child 0", step 2 "child 1". In step 3 the first child
    // returns 2 * 10 = 20 and the second 0 without waiting, so the parent logs 20. Step 4 ends the
    // plan and returns false, so its count of 5 is added after the loop.
    std::vector<std::size_t> seenPerStep;
    while (runner.Step())
        seenPerStep.push_back(trace.steps.size());
    seenPerStep.push_back(trace.steps.size());

    EXPECT_EQ(trace.steps, (std::vector<std::string>{"parent start", "child 0", "child 1",
                                                     "parent got 20", "parent end"}));
    EXPECT_EQ(seenPerStep, (std::vector<std::size_t>{2, 3, 4, 5}));
    EXPECT_TRUE(runner.finished());
}

// Lives in a coroutine's frame, so the count rises when that frame is destroyed, even in mid-wait.
struct Guard {
    int* destroyed;
    ~Guard() { ++*destroyed; }
};

BotTask<> WaitsForever(int* destroyed) {
    Guard guard{destroyed};
    for (;;)
        co_await NextFrame();
}

BotTask<> HoldsAWaitingChild(int* destroyed) {
    Guard guard{destroyed};
    co_await WaitsForever(destroyed);
}

TEST(BotTask, StoppingOrReplacingThePlanEndsEveryTaskWhereItWaits) {
    int destroyed = 0;
    TaskRunner runner;
    runner.Start(HoldsAWaitingChild(&destroyed));
    EXPECT_TRUE(runner.Step());
    EXPECT_TRUE(runner.Step());
    runner.Start(HoldsAWaitingChild(&destroyed));
    EXPECT_EQ(destroyed, 2) << "the replaced plan and the child it awaited are both gone";
    EXPECT_TRUE(runner.Step());
    runner.Stop();
    EXPECT_EQ(destroyed, 4);
    EXPECT_FALSE(runner.running());
    EXPECT_FALSE(runner.Step());
}

BotTask<> GivesUp(bool* after) {
    co_await NextFrame();
    co_await Halt();
    *after = true;
}

TEST(BotTask, AHaltedPlanIsNeitherRunningNorFinished) {
    bool after = false;
    TaskRunner runner;
    runner.Start(GivesUp(&after));
    EXPECT_TRUE(runner.Step());
    // This step passes NextFrame and reaches Halt, so it already returns false; the next one shows
    // that stepping again does not resume the plan.
    EXPECT_FALSE(runner.Step());
    EXPECT_FALSE(runner.Step());
    EXPECT_FALSE(runner.finished());
    EXPECT_FALSE(after);
}

}  // namespace
}  // namespace henna::autoplay
