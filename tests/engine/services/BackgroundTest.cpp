#include "engine/services/Background.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace henna {
namespace {

// Holds a worker inside a job until the test lets it go.
class Gate {
  public:
    void Wait() {
        std::unique_lock lock(mutex_);
        open_.wait(lock, [&] { return isOpen_; });
    }
    void Open() {
        std::lock_guard lock(mutex_);
        isOpen_ = true;
        open_.notify_all();
    }

  private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool isOpen_ = false;
};

// Delivers reports, as frames do, until `done` holds or a generous deadline passes.
bool FramesUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        Background::DeliverReports();
        std::this_thread::yield();
    }
    return true;
}

class BackgroundTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Background::Finish();
        Background::SetThreaded(true);
    }
};

TEST_F(BackgroundTest, WorkRunsOffTheMainThreadAndItsReportOnItAtAFrame) {
    for (const Lane lane : {Lane::Files, Lane::Pictures}) {
        const auto main = std::this_thread::get_id();
        std::atomic<bool> workedOnMain{true};
        bool reportedOnMain = false;
        bool reported = false;
        auto gate = std::make_shared<Gate>();
        Background::Post(
            lane,
            [&, gate] {
                workedOnMain = std::this_thread::get_id() == main;
                gate->Wait();
            },
            [&] {
                reportedOnMain = std::this_thread::get_id() == main;
                reported = true;
            });
        Background::DeliverReports();
        EXPECT_FALSE(reported) << "the work is not done yet";
        EXPECT_TRUE(Background::Busy());
        gate->Open();
        ASSERT_TRUE(FramesUntil([&] { return reported; }));
        EXPECT_FALSE(workedOnMain);
        EXPECT_TRUE(reportedOnMain);
        EXPECT_FALSE(Background::Busy());
    }
}

// What changes the game must come at the same frame whatever the machine's speed.
TEST_F(BackgroundTest, AReportDueNextFrameMakesThatFrameWaitForItsWork) {
    std::atomic<bool> worked{false};
    bool reported = false;
    Background::Post(
        Lane::Pictures,
        [&] {
            // Slower than any frame of the test.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            worked = true;
        },
        [&] { reported = true; }, ReportAt::NextFrame);
    Background::DeliverReports();
    EXPECT_TRUE(worked);
    EXPECT_TRUE(reported);
}

TEST_F(BackgroundTest, FilesJobsRunOneAtATimeInTheOrderPosted) {
    std::string order;  // written by the one file worker, read after Finish
    for (char c : std::string("abcdef"))
        Background::Post(Lane::Files, [&order, c] { order += c; });
    Background::Finish();
    EXPECT_EQ(order, "abcdef");
}

TEST_F(BackgroundTest, FinishWaitsForJobsThatReportsPostAndRunsEveryReport) {
    std::string reports;
    Background::Post(
        Lane::Pictures, [] {},
        [&] {
            reports += "encoded ";
            Background::Post(
                Lane::Files, [] {}, [&] { reports += "written"; });
        });
    Background::Finish();
    EXPECT_EQ(reports, "encoded written");
    EXPECT_FALSE(Background::Busy());
}

TEST_F(BackgroundTest, WaitRunsThatJobsReportAtOnce) {
    bool first = false;
    bool second = false;
    auto gate = std::make_shared<Gate>();
    Background::Post(
        Lane::Files, [gate] { gate->Wait(); }, [&] { first = true; });
    const Background::JobId job = Background::Post(
        Lane::Pictures, [] {}, [&] { second = true; });
    Background::Wait(job);
    EXPECT_TRUE(second);
    EXPECT_FALSE(first) << "only the job waited for reports";
    gate->Open();
    Background::Finish();
    EXPECT_TRUE(first);
}

// The browser build has no threads: the same calls work, each job's work done at the start of
// the next frame, never in the frame that posts it.
TEST_F(BackgroundTest, WithoutThreadsTheWorkRunsOnTheMainThreadAtTheNextFrame) {
    Background::SetThreaded(false);
    const auto main = std::this_thread::get_id();
    std::string journal;
    Background::Post(
        Lane::Files,
        [&] {
            journal += std::this_thread::get_id() == main ? "work-on-main " : "work-elsewhere ";
        },
        [&] { journal += "report"; });
    EXPECT_EQ(journal, "") << "posting does not do the work";
    Background::DeliverReports();
    EXPECT_EQ(journal, "work-on-main report");
}

// The kill tests fork a child that saves: its jobs must run although its parent's workers do
// not exist in it.
TEST_F(BackgroundTest, AForkedChildRunsJobsOfItsOwn) {
    Background::Post(Lane::Files, [] {});
    Background::Finish();  // the parent's worker is there, and idle
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        bool reported = false;
        Background::Post(
            Lane::Files, [] {}, [&] { reported = true; });
        Background::Finish();
        ::_exit(reported ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace henna
