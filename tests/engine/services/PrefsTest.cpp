/*
 * Checks the preference store from memory to disk: typed values by key, the JSON file that Save
 * hands to a background worker, and what happens when that file is damaged or cannot be read.
 * Reload drops the values in memory and the next access loads the file again, which is how the
 * tests imitate a restart. Because loading waits for that access, a log capture set up after
 * Reload still sees what loading reports. Each test has its own data folder, and file texts are
 * read only once the worker has finished.
 */
#include "engine/services/Prefs.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "engine/services/Background.h"
#include "engine/services/FileCalls.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "tests/engine/services/TempDataDir.h"
#include "tests/support/FoldersThatCannotBeLookedUp.h"

namespace henna {
namespace {

class PrefsTest : public ::testing::Test {
  protected:
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the calling test.
    void WriteFile(const std::filesystem::path& file, std::string_view text) {
        ASSERT_TRUE(Files::WriteAtomic(file, text));
    }
    // What the file holds once the writes asked for so far are done.
    std::string FileText(const std::filesystem::path& file) {
        Background::Finish();
        // The marker tells an absent file from an empty one, which matters for the damaged file
        // whose text is empty.
        return Files::ReadAll(file).value_or("<missing>");
    }

    testing::TempDataDir dir;
};

TEST_F(PrefsTest, SavedValuesSurviveARestart) {
    EXPECT_FALSE(Prefs::HasKey("IsFirstTime"));
    Prefs::SetInt("IsFirstTime", 1);
    Prefs::SetFloat("Volume", 0.25f);
    Prefs::SetString("LastRewardTime", "2024-03-01 10:00:00");
    Prefs::SetInt("Overwritten", 1);
    Prefs::SetInt("Overwritten", -7);
    ASSERT_TRUE(Prefs::Save());

    // There is no wait for the worker here: the saved values must come back even if the write was
    // handed over only a moment ago.
    Prefs::Reload();
    EXPECT_TRUE(Prefs::HasKey("IsFirstTime"));
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("LastRewardTime"), "2024-03-01 10:00:00");
    EXPECT_EQ(Prefs::GetInt("Overwritten"), -7);
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(PrefsTest, ChangesStayInMemoryUntilSaved) {
    Prefs::SetInt("IsFirstTime", 1);
    EXPECT_TRUE(Prefs::IsDirty());
    EXPECT_FALSE(Files::Exists(Prefs::FilePath()));
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("IsFirstTime"));
}

TEST_F(PrefsTest, SaveIfDirtyWritesOnlyWhenSomethingChanged) {
    // Having nothing to write counts as success and creates no file.
    EXPECT_TRUE(Prefs::SaveIfDirty());
    EXPECT_FALSE(Files::Exists(Prefs::FilePath()));
    Prefs::SetInt("LastReward", 3);
    EXPECT_TRUE(Prefs::SaveIfDirty());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("LastReward"), 3);
}

TEST_F(PrefsTest, MissingKeyOrOtherTypeGivesTheFallback) {
    Prefs::SetString("Name", "7");
    Prefs::SetInt("Count", 7);
    Prefs::SetFloat("Whole", 2.0f);
    // Nothing is converted between types: the string "7" is not parsed as a number, and the int 7
    // is not given out as a float.
    EXPECT_EQ(Prefs::GetInt("Missing", 42), 42);
    EXPECT_EQ(Prefs::GetInt("Name", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("Count", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("Count", "none"), "none");
    ASSERT_TRUE(Prefs::Save());
    // A whole float keeps being a float in the file.
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("Whole", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("Whole"), 2.0f);
}

TEST_F(PrefsTest, FindTellsAStoredValueFromAMissingOneOrOfAnotherType) {
    // The lowest int and the empty string are values a caller could mistake for "not there". Find
    // must report them as present, which a fallback value could not make clear.
    Prefs::SetInt("Low", std::numeric_limits<int>::min());
    Prefs::SetString("Empty", "");
    Prefs::SetFloat("Half", 0.5f);
    struct Case {
        const char* key;
        std::optional<int> asInt;
        std::optional<std::string> asText;
    };
    const Case cases[] = {
        {"Low", std::numeric_limits<int>::min(), std::nullopt},
        {"Empty", std::nullopt, ""},
        {"Half", std::nullopt, std::nullopt},
        {"Missing", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Prefs::FindInt(c.key), c.asInt);
        EXPECT_EQ(Prefs::FindString(c.key), c.asText);
    }
}

TEST_F(PrefsTest, FileIsReadableJsonWithShortFloats) {
    Prefs::SetFloat("b", 0.1f);
    Prefs::SetInt("a", 5);
    Prefs::SetString("c", "x \"quoted\"");
    ASSERT_TRUE(Prefs::Save());
    // Keys set as b, a, c come out sorted. The float 0.1f widened to a double would print as
    // 0.10000000149011612; the file holds the short form.
    EXPECT_EQ(FileText(Prefs::FilePath()),
              "{\n  \"a\": 5,\n  \"b\": 0.1,\n  \"c\": \"x \\\"quoted\\\"\"\n}");
}

TEST_F(PrefsTest, NonFiniteFloatIsRefused) {
    LogCapture log;
    Prefs::SetFloat("Volume", 0.5f);
    // JSON has no way to write NaN or infinity. A refused value leaves the earlier one in place,
    // and a key that had none is not created.
    Prefs::SetFloat("Volume", std::nanf(""));
    Prefs::SetFloat("Other", INFINITY);
    EXPECT_EQ(Prefs::GetFloat("Volume"), 0.5f);
    EXPECT_FALSE(Prefs::HasKey("Other"));
    EXPECT_TRUE(log.Contains("\"Volume\" not set", LogLevel::Warning));
}

TEST_F(PrefsTest, DeletionsAreKeptAfterSave) {
    Prefs::SetInt("a", 1);
    Prefs::SetInt("b", 2);
    ASSERT_TRUE(Prefs::Save());
    Prefs::DeleteKey("a");
    // Deleting an absent key does nothing and does not disturb the save that follows.
    Prefs::DeleteKey("never there");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));

    Prefs::DeleteAll();
    ASSERT_TRUE(Prefs::Save());
    Prefs::Reload();
    EXPECT_FALSE(Prefs::HasKey("b"));
    // An emptied store is written as an empty object; the file is not removed.
    EXPECT_EQ(FileText(Prefs::FilePath()), "{}");
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Covers an empty file, a cut-off one, valid JSON that is not an object, binary data and
    // numbers beyond the range of a double. The last text is valid JSON, but its 18 characters
    // plus the padding exceed the size limit, so size alone must condemn it.
    const std::string damaged[] = {
        "", "{\"IsFirstTime\": 1", "[1, 2]", "42", "\x89PNG\r\n", "{\"Volume\": 1e400}",
        "{\"IsFirstTime\": 1, \"Volume\": -1e999}",
        // Far larger than any preference file the game writes.
        "{\"IsFirstTime\": 1}" + std::string(Files::kMaxDataFileBytes, ' ')};
    for (const std::string& text : damaged) {
        SCOPED_TRACE(text.substr(0, 40));
        const auto file = Prefs::FilePath();
        const auto aside = dir.path() / "prefs.json.corrupt";
        // The previous round left its copy here. Without the removal, a round that kept nothing
        // aside would find an old file.
        std::filesystem::remove(aside);
        WriteFile(file, text);
        Prefs::Reload();
        LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("IsFirstTime"));
        EXPECT_TRUE(log.Contains("Preferences file " + file.string(), LogLevel::Error));
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(FileText(aside), text);
        // The damaged file was moved, not copied, so its name is free for the next save.
        EXPECT_FALSE(Files::Exists(file));

        // The store works normally afterwards.
        Prefs::SetInt("IsFirstTime", 1);
        ASSERT_TRUE(Prefs::Save());
        Prefs::Reload();
        EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
    }
}

TEST_F(PrefsTest, UnusableValuesAreSkippedAndTheRestKept) {
    const auto file = Prefs::FilePath();
    // Flag is a boolean, Big exceeds the largest int (2147483647) and List is an array, so none of
    // the three fits a type the store holds. IsFirstTime and Name do.
    const std::string original =
        R"({"IsFirstTime": 1, "Flag": true, "Big": 3000000000, "Name": "x", "List": [1]})";
    WriteFile(file, original);
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
    EXPECT_EQ(Prefs::GetString("Name"), "x");
    EXPECT_FALSE(Prefs::HasKey("Flag"));
    EXPECT_FALSE(Prefs::HasKey("Big"));
    // One line has to name all the skipped keys and the file, rather than one line for each key.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
    for (const char* key : {"\"Flag\"", "\"Big\"", "\"List\"", file.c_str()}) {
        EXPECT_NE(log.lines()[0].text.find(key), std::string::npos) << log.lines()[0].text;
    }
    // The original is kept, and the usable keys are on disk again without waiting for a save.
    EXPECT_EQ(FileText(dir.path() / "prefs.json.corrupt"), original);
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
    EXPECT_EQ(Prefs::GetString("Name"), "x");
}

TEST_F(PrefsTest, FailedSaveKeepsTheOldFileAndTheChangesPending) {
    Prefs::SetInt("IsFirstTime", 0);
    ASSERT_TRUE(Prefs::Save());
    // FileText waits for the first write to land, so the failure set up below can only meet the
    // second one.
    const std::string before = FileText(Prefs::FilePath());

    Prefs::SetInt("IsFirstTime", 1);
    Files::FailNextWriteAt(WriteStep::Fsync);
    LogCapture log;
    EXPECT_TRUE(Prefs::Save()) << "handed to the file worker, which meets the failure";
    Background::Finish();
    EXPECT_TRUE(log.Contains("Preferences not saved", LogLevel::Error));
    EXPECT_TRUE(log.Contains(Prefs::FilePath().string(), LogLevel::Error));
    EXPECT_EQ(FileText(Prefs::FilePath()), before);
    // Save had accepted the change, but the worker's failure makes it pending again. Otherwise the
    // SaveIfDirty below would find nothing to do and the change would be lost.
    EXPECT_TRUE(Prefs::IsDirty());

    EXPECT_TRUE(Prefs::SaveIfDirty());
    Prefs::Reload();
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
}

// Makes each read fail with EIO, as a faulty disk would, while the file itself stays in place with
// its text intact.
struct FailingReads : FileCalls {
    ssize_t Read(int, void*, size_t) override {
        errno = EIO;
        return -1;
    }
};

// An unreadable file may hold the player's answers: it stays as it is, the store runs empty,
// and no save replaces it during the run. Nothing blocks on a FIFO or reads /dev/zero forever.
TEST_F(PrefsTest, AnUnreadableFileIsLeftAsItIsAndNotSavedOver) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        bool failReads = false;
    };
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"an I/O error",
         [](const fs::path& p) { ASSERT_TRUE(Files::WriteAtomic(p, "{\"IsFirstTime\": 1}")); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = Prefs::FilePath();
        fs::remove_all(file);
        c.make(file);
        // symlink_status looks at the link itself and not at /dev/zero behind it, so a link
        // replaced by a regular file would show up below.
        const auto before = fs::symlink_status(file).type();
        Prefs::Reload();
        LogCapture log;
        {
            // The failing calls are in force only inside this block, so FileText can read the file
            // normally afterwards. The order matters too: failing is declared before calls and
            // therefore outlives it.
            FailingReads failing;
            std::optional<ScopedFileCalls> calls;
            if (c.failReads) calls.emplace(failing);
            EXPECT_FALSE(Prefs::HasKey("IsFirstTime"));
        }
        EXPECT_TRUE(
            log.Contains("Preferences file " + file.string() + " cannot be read", LogLevel::Error));
        Prefs::SetInt("IsFirstTime", 0);
        // Refused at once with false. A write that fails in the worker is different: there Save
        // has already returned true and the failure appears later, in the log.
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(fs::symlink_status(file).type(), before);
        // The other cases have no file text to compare, so the unchanged type has to do for them.
        if (c.failReads) {
            EXPECT_EQ(FileText(file), "{\"IsFirstTime\": 1}");
        }
        // Unlike a damaged file, an unreadable one is not moved aside.
        EXPECT_FALSE(fs::exists(dir.path() / "prefs.json.corrupt"));
        fs::remove_all(file);
    }
}

// As a file that cannot be read: what the player chose may be in it.
TEST_F(PrefsTest, AFileThatCannotBeLookedUpIsNotSavedOver) {
    for (const auto& folder : testing::MakeFoldersThatCannotBeLookedUp(dir.path())) {
        SCOPED_TRACE(folder.name);
        // Pointing Files at another folder is enough to make the next access load that folder's
        // store, without a Reload.
        Files::SetDataDir(folder.path);
        LogCapture log;
        EXPECT_FALSE(Prefs::HasKey("IsFirstTime"));
        EXPECT_TRUE(log.Contains("cannot be read", LogLevel::Error));
        Prefs::SetInt("IsFirstTime", 0);
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(log.Contains("is left as it is", LogLevel::Error));
    }
    testing::UnlockFolders(dir.path());
    Files::SetDataDir(dir.path());
}

TEST_F(PrefsTest, TemporaryFilesOfAKilledWriterAreRemovedAtLoad) {
    // Yields the number of a process that has certainly ended, since the parent waits for it.
    // _exit keeps the child from running the test program's exit handlers and flushing its copied
    // buffers.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    // The writer's process number is part of the name: 4711 would give .prefs.json.tmp.4711.0. The
    // second file differs only in the name it belongs to.
    const auto stale = dir.path() / (".prefs.json.tmp." + std::to_string(dead) + ".0");
    const auto saveTemp = dir.path() / (".SavedGame.json.tmp." + std::to_string(dead) + ".0");
    for (const auto& f : {stale, saveTemp})
        ASSERT_TRUE(Files::WriteAtomic(f, "{"));
    Prefs::Reload();
    // This access does the loading, and with it the clean-up checked below.
    EXPECT_FALSE(Prefs::HasKey("x"));
    EXPECT_FALSE(Files::Exists(stale));
    EXPECT_TRUE(Files::Exists(saveTemp)) << "only the store's own temporary files";
}

TEST_F(PrefsTest, EachDataFolderHasItsOwnStore) {
    // Neither folder has been made yet; the first save has to work all the same.
    const auto first = dir.path() / "first";
    const auto second = dir.path() / "second";
    Files::SetDataDir(first);
    Prefs::SetInt("IsFirstTime", 1);
    ASSERT_TRUE(Prefs::Save());
    Files::SetDataDir(second);
    EXPECT_FALSE(Prefs::HasKey("IsFirstTime"));
    Files::SetDataDir(first);
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
}

}  // namespace
}  // namespace henna
