/*
 * Checks the data folder and the file operations under it against a real temporary folder. The
 * main promise is that a reader finds either the old content or the new one whole, and that a
 * failed write leaves no temporary file. The tests press on it in three ways: FailNextWriteAt
 * makes one named step fail, a FileCalls subclass steps in between system calls, and a forked
 * writer is killed in the middle of its work. Failures must come back as false or no value, with a
 * text that helps find the cause.
 */
#include "engine/services/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/FileCalls.h"
#include "engine/services/Log.h"
#include "tests/engine/services/TempDataDir.h"
#include "tests/support/LastFileCall.h"

namespace fs = std::filesystem;

namespace henna {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, since the pointer from getenv may no longer hold after setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A variable that was not set is removed again rather than set to an empty text, because the
    // two can mean different things to the code that reads it.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// Writes straight to the file, past the data files' system calls, as another program would.
void WriteFileDirectly(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<std::string> FolderEntries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    // A folder is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
}

// Takes in the zero byte, line ends and values above 127, which a text mode or a C string would
// change or cut short.
std::string AllByteValues() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes + "\r\n\n\0end";
}

class FilesTest : public ::testing::Test {
  protected:
    void WriteOrFail(const fs::path& file, std::string_view content) {
        std::string error;
        // A fatal assertion leaves only this helper; the calling test is marked as failed but runs
        // on.
        ASSERT_TRUE(Files::WriteAtomic(file, content, &error)) << error;
    }

    testing::TempDataDir dir;
};

TEST(FilesDefaultDataDir, FollowsXdgDataHomeElseHome) {
    // The expected fallback is read from the account database, as the tests change HOME itself.
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const std::string accountData = std::string(account->pw_dir) + "/.local/share/henna";
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    const Case cases[] = {
        {"/srv/data", "/home/player", "/srv/data/henna"},
        // Empty and relative values are invalid by the XDG rules and fall back to the home.
        {"", "/home/player", "/home/player/.local/share/henna"},
        {"relative/data", "/home/player", "/home/player/.local/share/henna"},
        {nullptr, "/home/player", "/home/player/.local/share/henna"},
        // A home that is not a full path would put the saves wherever the game was started
        // from, and the next start elsewhere would find none: the account's home is used.
        {nullptr, "relative/home", accountData},
        {nullptr, "", accountData},
        {nullptr, nullptr, accountData},
    };
    for (const auto& c : cases) {
        // Both variables are set for each case, so the values of the machine running the tests
        // cannot leak in. They are restored at the end of each turn.
        ScopedEnv home("HOME", c.home);
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(Files::DefaultDataDir(), fs::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)") << ", home " << (c.home ? c.home : "(unset)");
    }
}

TEST_F(FilesTest, SetDataDirCreatesMissingFoldersAndDataPathJoinsIntoIt) {
    const fs::path nested = dir.path() / "a" / "b";
    Files::SetDataDir(nested);
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(Files::DataDir(), nested);
    EXPECT_EQ(Files::DataPath("SavedGame.json"), nested / "SavedGame.json");
}

TEST_F(FilesTest, SetDataDirReportsAFolderThatCannotBeCreated) {
    // A plain file stands where a parent folder is needed, so creating the folder fails even for a
    // user with full rights.
    WriteOrFail(dir.path() / "plain", "x");
    LogCapture log;
    Files::SetDataDir(dir.path() / "plain" / "sub");
    EXPECT_TRUE(
        log.Contains("Cannot create the data folder " + (dir.path() / "plain" / "sub").string(),
                     LogLevel::Error));
}

TEST_F(FilesTest, WriteThenReadIsByteExact) {
    const fs::path file = Files::DataPath("bytes.bin");
    const std::string bytes = AllByteValues();
    WriteOrFail(file, bytes);
    EXPECT_EQ(Files::ReadAll(file), bytes);

    // An empty file is a valid result and must read as an empty text, not as the missing value
    // that marks a failure.
    WriteOrFail(file, "");
    EXPECT_EQ(Files::ReadAll(file), "");
}

TEST_F(FilesTest, ReadAllOfAMissingFileSaysWhichAndWhy) {
    std::string error;
    const fs::path file = Files::DataPath("missing.json");
    EXPECT_EQ(Files::ReadAll(file, &error), std::nullopt);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

// On Linux a folder can be opened for reading and only the read itself fails, so a successful open
// is not enough.
TEST_F(FilesTest, ReadAllOfAFolderFails) {
    std::string error;
    EXPECT_EQ(Files::ReadAll(dir.path(), &error), std::nullopt);
    EXPECT_FALSE(error.empty());
}

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporaryFile) {
    const fs::path file = Files::DataPath("SavedGame.json");
    // The old text is longer than the new one, so a write over it in place would leave a tail
    // behind.
    WriteOrFail(file, "old content that is longer");
    WriteOrFail(file, "new");
    EXPECT_EQ(Files::ReadAll(file), "new");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"SavedGame.json"});
}

TEST_F(FilesTest, WriteAtomicNewWritesANewFileButNeverReplacesOne) {
    const fs::path file = Files::DataPath("photo.png");
    std::string error;
    ASSERT_TRUE(Files::WriteAtomicNew(file, "first", &error)) << error;
    EXPECT_FALSE(Files::WriteAtomicNew(file, "second", &error));
    EXPECT_NE(error.find("photo.png"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAll(file), "first");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"photo.png"});
}

// Another writer (a second copy of the game taking a photo in the same second) puts a file
// under the name while this one's content is on its way to the disk: it is never replaced.
TEST_F(FilesTest, WriteAtomicNewNeverReplacesAFileThatAppearsWhileItWrites) {
    struct AnotherWriterMeanwhile : FileCalls {
        fs::path target;
        // The flush comes after the temporary file is filled and before it gets its final name. A
        // check for the name made earlier has found nothing by now, so the last step itself must
        // refuse to replace. The test for the target plants the file once, even if there are more
        // flushes.
        int Fsync(int fd) override {
            if (!fs::exists(target)) WriteFileDirectly(target, "theirs");
            return FileCalls::Fsync(fd);
        }
    };
    AnotherWriterMeanwhile calls;
    calls.target = Files::DataPath("wedding.png");
    std::string error;
    {
        ScopedFileCalls scoped(calls);
        EXPECT_FALSE(Files::WriteAtomicNew(calls.target, "ours", &error));
    }
    EXPECT_EQ(Files::ReadAll(calls.target), "theirs");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"wedding.png"})
        << "no temporary file is left";
}

// The rename is made durable by flushing the folder that holds the file, whatever folder the
// game runs in.
TEST_F(FilesTest, TheFolderFlushedAfterTheRenameIsTheFilesOwnFolder) {
    struct FoldersOpened : FileCalls {
        std::vector<std::string> folders;
        int Open(const char* path, int flags, mode_t mode) override {
            // O_DIRECTORY marks the opening of a folder, which tells it apart from the opening of
            // the temporary file.
            if (flags & O_DIRECTORY) folders.emplace_back(path);
            return FileCalls::Open(path, flags, mode);
        }
    };
    const fs::path inner = dir.path() / "photos" / "Henna";
    fs::create_directories(inner);
    // Both ways of writing are tried, since each has to flush the folder after giving the file its
    // name.
    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "replacing" : "new");
        FoldersOpened calls;
        {
            ScopedFileCalls scoped(calls);
            const fs::path file = inner / (replace ? "a.json" : "b.png");
            ASSERT_TRUE(replace ? Files::WriteAtomic(file, "x") : Files::WriteAtomicNew(file, "x"));
        }
        // Exactly one folder is opened, by its full path; flushing the working directory or a
        // parent would not match.
        EXPECT_EQ(calls.folders, std::vector<std::string>{inner.string()});
    }
}

TEST_F(FilesTest, WriteAtomicIntoAMissingFolderFailsWithTheReason) {
    std::string error;
    const fs::path file = dir.path() / "nowhere" / "SavedGame.json";
    EXPECT_FALSE(Files::WriteAtomic(file, "x", &error));
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(Files::Exists(file));
}

TEST_F(FilesTest, FailureBeforeTheRenameKeepsTheOldFileAndRemovesTheTemporaryOne) {
    // These are the steps up to and including the rename. The folder flush is left out because by
    // then the new file is already in place, which the next test covers.
    const WriteStep steps[] = {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Fsync,
                               WriteStep::Close, WriteStep::Rename};
    const fs::path file = Files::DataPath("SavedGame.json");
    const fs::path fresh = Files::DataPath("fresh.json");
    WriteOrFail(file, "old");
    for (WriteStep step : steps) {
        SCOPED_TRACE(WriteStepName(step));
        std::string error;
        // The failure is used up by one write, so it is armed again for the second write of each
        // turn.
        Files::FailNextWriteAt(step);
        EXPECT_FALSE(Files::WriteAtomic(file, "new content", &error));
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(WriteStepName(step)), std::string::npos) << error;
        EXPECT_EQ(Files::ReadAll(file), "old");

        // Nor does a failed first write leave a half-made file behind.
        Files::FailNextWriteAt(step);
        EXPECT_FALSE(Files::WriteAtomic(fresh, "new content"));
        EXPECT_FALSE(Files::Exists(fresh));
        // The old save is the sole entry, so neither the temporary file nor the fresh one was left
        // behind.
        EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"SavedGame.json"});
    }
    // The hook fires once: the next write goes through.
    WriteOrFail(file, "new content");
    EXPECT_EQ(Files::ReadAll(file), "new content");
}

// A false result does not prove that the old content is still there. Here the rename is done and
// the new bytes can be read, but they may not survive a power cut, so the caller is told.
TEST_F(FilesTest, FolderFlushFailureIsReportedEvenThoughTheNewFileIsInPlace) {
    const fs::path file = Files::DataPath("SavedGame.json");
    WriteOrFail(file, "old");
    std::string error;
    Files::FailNextWriteAt(WriteStep::FsyncFolder);
    EXPECT_FALSE(Files::WriteAtomic(file, "new", &error));
    EXPECT_NE(error.find("power cut"), std::string::npos) << error;
    EXPECT_EQ(Files::ReadAll(file), "new");
    EXPECT_EQ(FolderEntries(dir.path()), std::vector<std::string>{"SavedGame.json"});
}

TEST_F(FilesTest, ClearWriteFailureCancelsAPendingFailure) {
    Files::FailNextWriteAt(WriteStep::Rename);
    // If the failure were still armed, the write on the next line would fail at its rename.
    Files::ClearWriteFailure();
    WriteOrFail(Files::DataPath("a.json"), "a");
}

// A writer killed at arbitrary moments must always leave one whole version of the file.
TEST_F(FilesTest, KilledWriterLeavesTheOldOrTheNewFileWhole) {
    const fs::path file = Files::DataPath("SavedGame.json");
    // The two versions differ in length and in every byte, so a cut or mixed file equals neither
    // of them.
    const std::string first(256 * 1024, 'a');
    const std::string second(300 * 1024, 'b');
    WriteOrFail(file, first);
    // The pause before the kill grows with each round, from 500 microseconds in round 0 to 500 +
    // 19 * 450 = 9050 in round 19, so that the kills fall at different points of a write.
    for (int round = 0; round < 20; ++round) {
        // Made before the fork, so it exists both in the child that records its calls and in the
        // parent that names the last one.
        testing::LastFileCall where;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ScopedFileCalls calls(where);
            // The child loops until it is killed and so never runs on into the rest of the tests.
            // Its first write is the second version, since the file already holds the first.
            for (int i = 0;; ++i)
                (void)Files::WriteAtomic(file, i % 2 ? first : second);
        }
        ::usleep(static_cast<useconds_t>(500 + round * 450));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure it is gone before the file is read, and leaves no
        // zombie process behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        std::optional<std::string> content = Files::ReadAll(file);
        ASSERT_TRUE(content.has_value());
        EXPECT_TRUE(*content == first || *content == second)
            << "round " << round << ": " << content->size() << " bytes, killed " << where.Where();
    }
}

TEST_F(FilesTest, DeleteRemovesAFileAndAcceptsAMissingOne) {
    const fs::path file = Files::DataPath("SavedGame.json");
    WriteOrFail(file, "x");
    ASSERT_TRUE(Files::Exists(file));
    std::string error;
    EXPECT_TRUE(Files::Delete(file, &error));
    EXPECT_FALSE(Files::Exists(file));
    // A file that is already gone is what the caller wanted, so this counts as success and sets no
    // error text.
    EXPECT_TRUE(Files::Delete(file, &error));
    EXPECT_EQ(error, "");
}

TEST_F(FilesTest, DeleteRefusesAFolder) {
    const fs::path sub = dir.path() / "sub";
    fs::create_directory(sub);
    std::string error;
    EXPECT_FALSE(Files::Delete(sub, &error));
    // The folder is empty, so a plain remove call would have deleted it; the refusal has to be
    // deliberate.
    EXPECT_TRUE(fs::is_directory(sub));
    EXPECT_NE(error.find(sub.string()), std::string::npos) << error;
}

TEST_F(FilesTest, MoveAsideNumbersLaterCopiesAndNeverOverwrites) {
    const fs::path file = Files::DataPath("SavedGame.json");
    // The first copy gets the bare suffix and later ones a number from 1 up, so three moves give
    // three different names.
    const char* expected[] = {"SavedGame.json.corrupt", "SavedGame.json.corrupt.1",
                              "SavedGame.json.corrupt.2"};
    for (int i = 0; i < 3; ++i) {
        WriteOrFail(file, "version " + std::to_string(i));
        std::optional<fs::path> aside = Files::MoveAside(file, ".corrupt");
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(*aside, dir.path() / expected[i]);
        EXPECT_FALSE(Files::Exists(file));
    }
    // The contents are read only after all the moves, which shows that no later move wrote over an
    // earlier copy.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Files::ReadAll(dir.path() / expected[i]), "version " + std::to_string(i));
    }
}

TEST_F(FilesTest, MoveAsideOfAMissingFileFails) {
    std::string error;
    const fs::path file = Files::DataPath("missing.json");
    EXPECT_EQ(Files::MoveAside(file, ".corrupt", &error), std::nullopt);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    // A failed move must not leave an empty file under the new name.
    EXPECT_FALSE(Files::Exists(dir.path() / "missing.json.corrupt"));
}

}  // namespace
}  // namespace henna
