// One copy of the game per data folder: the lock is taken once, a second taker is told who
// holds it, a lock whose holder is gone never blocks, and nothing planted at the lock file's
// name holds the game up or is changed.
#include "engine/services/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

TEST(DataFolderLock, ASecondTakerIsToldWhoHoldsItUntilTheFirstLetsGo) {
    ScratchFolder folder("lock");
    std::string why;
    auto first = std::make_unique<FlockDataFolderLock>();
    ASSERT_EQ(first->Acquire(folder.path(), why), LockOutcome::Held) << why;

    FlockDataFolderLock second;
    EXPECT_EQ(second.Acquire(folder.path(), why), LockOutcome::TakenByAnother);
    EXPECT_NE(why.find("process " + std::to_string(::getpid())), std::string::npos) << why;

    first.reset();
    EXPECT_EQ(second.Acquire(folder.path(), why), LockOutcome::Held) << why;
}

// A lock file left by a copy that is gone (killed, crashed) names a dead process: the kernel
// let go of its lock with it, so the next copy plays.
TEST(DataFolderLock, ALockFileOfAGoneCopyDoesNotBlock) {
    ScratchFolder folder("lock");
    testing::WriteText(folder.path() / FlockDataFolderLock::kFileName, "4194303\n");
    FlockDataFolderLock lock;
    std::string why;
    EXPECT_EQ(lock.Acquire(folder.path(), why), LockOutcome::Held) << why;
}

TEST(DataFolderLock, SomethingElseAtTheLockFilesNameIsLeftAloneAndTheGamePlaysOn) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a link", [](const fs::path& p) { fs::create_symlink(p.string() + ".elsewhere", p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder("lock");
        const fs::path file = folder.path() / FlockDataFolderLock::kFileName;
        c.make(file);
        const auto type = fs::symlink_status(file).type();
        FlockDataFolderLock lock;
        std::string why;
        EXPECT_EQ(lock.Acquire(folder.path(), why), LockOutcome::Unavailable);
        EXPECT_NE(why.find(FlockDataFolderLock::kFileName), std::string::npos) << why;
        EXPECT_EQ(fs::symlink_status(file).type(), type);
        EXPECT_FALSE(fs::exists(file.string() + ".elsewhere"));
    }
}

}  // namespace
}  // namespace henna
