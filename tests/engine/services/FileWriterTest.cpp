/*
 * Checks writes that are queued by file, done on the file worker and reported back on the main
 * thread. Most tests ask for writes, call Background::Finish to run the work and its reports, then
 * look at the folder and the collected outcomes. HeldFileWorker blocks the worker so that requests
 * pile up in a known way. An InjectedFileCalls without a fault records the system calls, and
 * counting its renames tells how many files were put in place.
 */
#include "engine/services/FileWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/FileCalls.h"
#include "engine/services/Files.h"
#include "tests/engine/services/TempDataDir.h"
#include "tests/support/InjectedFileCalls.h"

namespace fs = std::filesystem;

namespace henna {
namespace {

using testing::Fault;
using testing::InjectedFileCalls;

// Keeps the file worker busy until the test lets it go, so writes asked for meanwhile queue.
class HeldFileWorker {
  public:
    HeldFileWorker() {
        // The job takes its own shared pointer, so the mutex and condition stay alive even if this
        // object is gone before the worker wakes.
        auto state = state_;
        Background::Post(Lane::Files, [state] {
            std::unique_lock lock(state->mutex);
            // The flag is tested under the lock, so a release that comes before the worker gets
            // here is not missed.
            state->released.wait(lock, [&] { return state->open; });
        });
    }
    // Releases also when a failed assertion leaves the test early; otherwise the worker would stay
    // blocked and a later Finish would never return. A second release changes nothing.
    ~HeldFileWorker() { Release(); }
    void Release() {
        std::lock_guard lock(state_->mutex);
        state_->open = true;
        state_->released.notify_all();
    }

  private:
    struct State {
        std::mutex mutex;
        std::condition_variable released;
        bool open = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

std::string Text(const fs::path& file) {
    return Files::ReadAll(file).value_or("<missing>");
}

class FileWriterTest : public ::testing::Test {
  protected:
    [[nodiscard]] fs::path File(const std::string& name) const { return dir.path() / name; }

    testing::TempDataDir dir;
};

// Saves made close together are one write of the newest bytes, with one report.
TEST_F(FileWriterTest, WritesAskedForBeforeTheFirstStartsBecomeOneWriteOfTheNewest) {
    const fs::path file = File("SavedGame.json");
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    // Made after the first write, so the rename of "old" is not counted.
    InjectedFileCalls counting(Fault::None, -1);
    std::vector<std::string> reports;
    {
        ScopedFileCalls scope(counting);
        HeldFileWorker held;
        for (const std::string text : {"one", "two", "three"})
            FileWriter::Replace(file, text, [&reports, text](const WriteOutcome& w) {
                reports.push_back(text + (w.ok ? " ok" : " failed"));
            });
        EXPECT_TRUE(FileWriter::Pending(file));
        EXPECT_EQ(Text(file), "old") << "nothing is written in the call";
        held.Release();
        // Finish must come inside the scope, so that the worker's calls still go through the
        // counting object.
        Background::Finish();
    }
    EXPECT_EQ(Text(file), "three");
    EXPECT_EQ(std::count(counting.calls().begin(), counting.calls().end(), "rename"), 1);
    // The replaced requests get no report of their own; only the callback that came with the
    // newest bytes runs.
    EXPECT_EQ(reports, std::vector<std::string>{"three ok"});
    EXPECT_FALSE(FileWriter::Pending(file));
}

// A write under way is not changed; the newer bytes follow it, so the last state lands.
TEST_F(FileWriterTest, AWriteAskedForWhileOneRunsFollowsIt) {
    const fs::path file = File("prefs.json");
    FileWriter::Replace(file, "first");
    Background::Finish();
    // The worker may or may not have begun "second" when "third" is asked for; the end result must
    // be the same either way.
    FileWriter::Replace(file, "second");
    FileWriter::Replace(file, "third");
    Background::Finish();
    EXPECT_EQ(Text(file), "third");
}

TEST_F(FileWriterTest, WritesOfDifferentFilesLandInTheOrderFirstAskedFor) {
    InjectedFileCalls counting(Fault::None, -1);
    std::vector<std::string> landed;
    {
        ScopedFileCalls scope(counting);
        HeldFileWorker held;
        // The second "a" joins the one still waiting and keeps its place, so four requests give
        // three writes in the order a, b, c.
        for (const std::string name : {"a", "b", "a", "c"})
            FileWriter::Replace(File(name), name,
                                [&landed, name](const WriteOutcome&) { landed.push_back(name); });
        held.Release();
        Background::Finish();
    }
    EXPECT_EQ(landed, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(std::count(counting.calls().begin(), counting.calls().end(), "rename"), 3);
}

TEST_F(FileWriterTest, AFailedWriteIsReportedOnTheMainThreadAndLeavesTheOldFile) {
    const fs::path file = File("SavedGame.json");
    ASSERT_TRUE(Files::WriteAtomic(file, "old"));
    std::optional<WriteOutcome> outcome;
    // Armed before the request, because the worker may start on it at once.
    Files::FailNextWriteAt(WriteStep::Fsync);
    FileWriter::Replace(file, "new", [&](const WriteOutcome& w) { outcome = w; });
    Background::Finish();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->ok);
    // The fsync step comes before the rename, so the new bytes never got the file's name.
    EXPECT_FALSE(outcome->inPlace);
    EXPECT_NE(outcome->error.find("fsync"), std::string::npos) << outcome->error;
    EXPECT_EQ(Text(file), "old");
    // The only entry left is the old file itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
}

// A folder that cannot be written fails every save the same way: told once, not at each save,
// and told again after a save got through.
TEST_F(FileWriterTest, AFailureLikeTheLastOfTheSameFileIsMarkedAsToldBefore) {
    const fs::path file = File("SavedGame.json");
    struct Step {
        std::optional<WriteStep> failAt;
        bool toldBefore;
        const char* what;
    };
    // Each row depends on the ones before it. Fsync twice marks the second as told; Rename then
    // differs from the last failure; a write that lands clears the memory, so the last Rename
    // counts as new although the same kind failed two steps earlier.
    const std::vector<Step> steps = {
        {WriteStep::Fsync, false, "the first failure"},
        {WriteStep::Fsync, true, "the same failure again"},
        {WriteStep::Rename, false, "a failure of another kind"},
        {std::nullopt, false, "a write that lands"},
        {WriteStep::Rename, false, "a failure after a write landed"},
    };
    for (const Step& step : steps) {
        if (step.failAt) Files::FailNextWriteAt(*step.failAt);
        std::optional<WriteOutcome> outcome;
        FileWriter::Replace(file, "bytes", [&](const WriteOutcome& w) { outcome = w; });
        Background::Finish();
        ASSERT_TRUE(outcome) << step.what;
        EXPECT_EQ(outcome->ok, !step.failAt) << step.what;
        EXPECT_EQ(outcome->toldBefore, step.toldBefore) << step.what;
    }
}

// Photos: a new file never replaces one that is there, and two are never merged.
TEST_F(FileWriterTest, ANewFileIsNeverWrittenOverOneThatIsThere) {
    const fs::path file = File("wedding.png");
    std::vector<bool> written;
    // Both requests wait together here, the very case in which Replace would merge them.
    HeldFileWorker held;
    for (const std::string bytes : {"first", "second"})
        FileWriter::CreateNew(file, bytes,
                              [&written](const WriteOutcome& w) { written.push_back(w.ok); });
    held.Release();
    Background::Finish();
    EXPECT_EQ(written, (std::vector<bool>{true, false}));
    EXPECT_EQ(Text(file), "first");
}

// The browser build writes in the frame into its in-memory folder and makes the file durable
// in its own store, told after each write.
TEST_F(FileWriterTest, WithoutThreadsTheWriteLandsAtTheNextFrameAndIsHandedOn) {
    // From here the work is done inside DeliverReports on this thread, so the file cannot exist
    // before that call.
    Background::SetThreaded(false);
    std::vector<fs::path> handedOn;
    FileWriter::SetAfterWrite([&](const fs::path& f) { handedOn.push_back(f); });
    const fs::path file = File("SavedGame.json");
    FileWriter::Replace(file, "{}");
    EXPECT_FALSE(fs::exists(file));
    Background::DeliverReports();
    EXPECT_EQ(Text(file), "{}");
    EXPECT_EQ(handedOn, std::vector<fs::path>{file});
    // The hook refers to a local vector and both settings outlast the test, so they are put back
    // before it returns.
    FileWriter::SetAfterWrite({});
    Background::SetThreaded(true);
}

}  // namespace
}  // namespace henna
