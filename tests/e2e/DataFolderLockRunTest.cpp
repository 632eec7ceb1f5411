// Two copies of the game on one data folder: the second says the game is already running with
// that folder and stops with exit code 3 before it reads or writes anything there; once the
// first is gone, even killed, the next copy plays.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/services/DataFolderLock.h"
#include "tests/support/HennaRun.h"

extern char** environ;

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::RunHenna;
using testing::ScratchFolder;

// Waits until `done` holds, or `deadline` has passed.
template <class Condition>
bool WaitUntil(Condition done, std::chrono::seconds deadline) {
    const auto until = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

bool SomeoneHolds(const fs::path& folder) {
    FlockDataFolderLock probe;
    std::string why;
    return probe.Acquire(folder, why) == LockOutcome::TakenByAnother;
}

TEST(DataFolderLockRun, ASecondCopyOnTheSameFolderStopsAndAGoneCopyNeverBlocks) {
    ScratchFolder scratch("lockrun");
    const fs::path data = scratch.path() / "data";
    const std::string dataArg = data.string();
    // A headless run as long as the game allows: it holds the folder until it is killed.
    const char* argv[] = {HENNA_EXE,    "--headless",    "--seconds", "1000000",
                          "--data-dir", dataArg.c_str(), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t first = 0;
    ASSERT_EQ(posix_spawn(&first, HENNA_EXE, &quiet, nullptr, const_cast<char**>(argv), environ),
              0);
    posix_spawn_file_actions_destroy(&quiet);
    const std::string save = (data / "SavedGame.json").string();
    ASSERT_TRUE(WaitUntil([&] { return SomeoneHolds(data) && !testing::ReadText(save).empty(); },
                          std::chrono::seconds(60)));
    // Held still, so it keeps the folder however fast the machine plays its frames.
    ::kill(first, SIGSTOP);
    const std::string before = testing::ReadText(save);

    const auto second =
        RunHenna("--headless --seconds 1 --data-dir '" + dataArg + "'", scratch.path());
    EXPECT_EQ(second.exit, 3) << second.err;
    EXPECT_NE(second.err.find("already running with the data folder"), std::string::npos)
        << second.err;
    EXPECT_NE(second.err.find("process " + std::to_string(first)), std::string::npos) << second.err;
    EXPECT_EQ(second.err.find("Game Load"), std::string::npos) << "it read the save file";
    EXPECT_EQ(testing::ReadText(save), before);

    ::kill(first, SIGKILL);
    int status = 0;
    ::waitpid(first, &status, 0);
    const auto third =
        RunHenna("--headless --seconds 1 --data-dir '" + dataArg + "'", scratch.path());
    EXPECT_EQ(third.exit, 0) << third.err;
}

}  // namespace
}  // namespace henna
