/*
 * Checks the order of calls within one step of the frame loop, and where the loop waits, by having
 * a fake backend and three hooks append words to one shared string. The fixture owns that string
 * and the backend holds a reference to it, so calls from both sides land in a single sequence.
 * Tests drive FrameStepper for single steps or RunLoop for a run limited by time, then compare the
 * text.
 */
#include "engine/backends/RunLoop.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

// A headless backend that writes down every call, so the order of one step shows.
class JournalBackend final : public Backend {
  public:
    explicit JournalBackend(std::string& journal) : journal_(journal) {}
    bool PollEvents(World& /*world*/) override {
        journal_ += "poll ";
        return !closeOnPoll;
    }
    double FrameDelta() override { return HeadlessBackend::kStep; }
    void Present(World& /*world*/) override { journal_ += "present "; }
    void WaitForNextFrame() override { journal_ += "wait "; }

    bool closeOnPoll = false;

  private:
    std::string& journal_;
};

class RunLoopTest : public ::testing::Test {
  protected:
    RunLoopTest() : backend(journal) {
        hooks.beforeFrame = [this](World& /*world*/) {
            journal += "before ";
            return !stopBeforeFrame;
        };
        hooks.afterFrame = [this](World& w) {
            journal += "frame" + std::to_string(w.time().frameCount) + " after ";
        };
        hooks.afterPresent = [this](World& /*world*/, const FrameCost& cost) {
            // The processor wait counts as part of the work, so it may not exceed it; a bad cost
            // changes the journal word and so fails the text comparisons.
            const bool sound = cost.workSeconds >= 0 && cost.processorWaitSeconds >= 0 &&
                               cost.processorWaitSeconds <= cost.workSeconds;
            journal += sound ? "shown " : "shown-unsound ";
        };
    }

    TestWorld tw;
    std::string journal;
    JournalBackend backend;
    FrameHooks hooks;
    LoopOptions options;
    // Read when the hook runs, not when it is built, so a test can set it after construction.
    bool stopBeforeFrame = false;
};

TEST_F(RunLoopTest, OneStepIsOneWholeFrameAndNeverWaits) {
    FrameStepper step(tw.world(), backend, options, hooks);
    const auto frames = tw.world().time().frameCount;
    EXPECT_TRUE(step.Step());
    EXPECT_EQ(journal, "poll before frame" + std::to_string(frames + 1) + " after present shown ");
    EXPECT_FALSE(step.finished());
}

TEST_F(RunLoopTest, AStepThatFindsTheRunOverRunsNoFrameAndLaterStepsDoNothing) {
    struct Case {
        const char* what;
        bool closeOnPoll;
        bool stopBeforeFrame;
        const char* journal;
    };
    // Each journal holds one step's calls although Step runs twice: a second poll would give "poll
    // poll " and fail.
    for (const Case c : {Case{"window closed", true, false, "poll "},
                         Case{"hook stopped it", false, true, "poll before "}}) {
        journal.clear();
        backend.closeOnPoll = c.closeOnPoll;
        stopBeforeFrame = c.stopBeforeFrame;
        const auto frames = tw.world().time().frameCount;
        FrameStepper step(tw.world(), backend, options, hooks);
        EXPECT_FALSE(step.Step()) << c.what;
        EXPECT_FALSE(step.Step()) << c.what;
        EXPECT_TRUE(step.finished()) << c.what;
        EXPECT_EQ(journal, c.journal) << c.what;
        EXPECT_EQ(tw.world().time().frameCount, frames) << c.what;
    }
}

// The step that uses up the run's time says so, so the desktop loop does not wait for a
// frame that will never come.
TEST_F(RunLoopTest, TheLoopWaitsBetweenFramesButNotAfterTheLast) {
    // Room for three steps, counted from the world's present time.
    options.seconds = tw.world().time().realtime + 3 * HeadlessBackend::kStep;
    RunLoop(tw.world(), backend, options, hooks);
    std::string waits;
    // Marks each presented frame 'w' if a wait directly follows, else '-'; three frames with no
    // wait after the last give "ww-".
    for (size_t at = journal.find("shown"); at != std::string::npos;
         at = journal.find("shown", at + 1))
        waits += journal.compare(at, 10, "shown wait") == 0 ? 'w' : '-';
    EXPECT_EQ(waits, "ww-");
}

}  // namespace
}  // namespace henna
