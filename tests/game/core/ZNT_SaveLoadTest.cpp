/*
 * Checks how progress is saved and loaded: what the file holds, what a load makes of a whole,
 * damaged, unreadable or absent file, and what is left when a write fails or the process is
 * killed. Each TestWorld stands for one run, and the record being saved or filled is the SaveData
 * singleton. Saves are handed to a background worker, so the file helpers here call
 * Background::Finish before they touch the disk. Files the game wrote are mostly judged from their
 * text alone by SaveFileFault.
 */
#include "game/core/ZNT_SaveLoad.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/records/Json.h"
#include "engine/services/Background.h"
#include "engine/services/FileCalls.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "game/core/SaveData.h"
#include "tests/game/core/SaveFileChecks.h"
#include "tests/support/FoldersThatCannotBeLookedUp.h"
#include "tests/support/HennaRun.h"
#include "tests/support/LastFileCall.h"

namespace fs = std::filesystem;

namespace henna::game {
namespace {

using testing::SaveFileFault;

// A string and not a path, so that the tests can append endings such as .corrupt and search the
// log for it.
std::string SavePath(const TestWorld& tw) {
    return (tw.dataDir() / "SavedGame.json").string();
}

// Changes a file behind the game's back, as between two runs: the writes it asked for land
// first.
void WriteFile(const fs::path& file, const std::string& bytes) {
    // A save still waiting in the worker could otherwise replace these bytes after they were
    // written.
    Background::Finish();
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a load follows.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What is on disk once the writes asked for so far are done.
std::string ReadFile(const fs::path& file) {
    Background::Finish();
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A record with every kind of member away from its default.
void FillRecord(SaveData& r) {
    // SelectedAvatar, ProfileName and ProfileCreated stay at their defaults here; the digest
    // snapshot test sets them itself.
    r.LevelsUnlocked = 7;
    r.EventsUnlocked = 2;
    r.Coins = 4321;
    r.isMusic = false;
    r.isRightControls = false;
    r.Players = {{"Raja", 100, 20, 5, false}, {"Rani", 80, 30, 7, true}};
    r.girlMakeupProps.hairsUnlocked = {false, true, true};
    r.girlJewelryProps.nosePinUnloched = {false, true};
    r.girlDressingProps.mangalsutarUnlocked = {true};
    r.boyDressingProps.dressUnlocked = {false, false, true};
}

TEST(ZNT_SaveLoad, FreshInstallWritesTheDefaultsInOrderWithAMatchingDigest) {
    TestWorld tw;
    ZNT_SaveLoad::LoadProgress();

    const std::string text = tw.ReadDataFile("SavedGame.json");
    EXPECT_EQ(SaveFileFault(text), "");
    SaveData defaults;
    // A fresh record has no digest from a save, so it is copied over before the two whole texts
    // are compared.
    defaults.hashOfSaveData = SaveData::Instance().hashOfSaveData;
    EXPECT_EQ(text, ToIndentedText(ToJson(defaults)));
    const char* order[] = {"LevelsUnlocked",   "EventsUnlocked",
                           "SelectedAvatar",   "ProfileName",
                           "ProfileCreated",   "isSound",
                           "isMusic",          "isVibration",
                           "isRightControls",  "Coins",
                           "Players",          "girlMakeupProps",
                           "girlJewelryProps", "girlDressingProps",
                           "boyDressingProps", "hashOfSaveData"};
    std::size_t at = 0;
    for (const char* key : order) {
        // The line break and exactly two spaces tie the match to a key of the outermost object, so
        // a deeper key of the same name would not count.
        const std::size_t found = text.find("\n  \"" + std::string(key) + "\": ");
        ASSERT_NE(found, std::string::npos) << key;
        // The opening brace comes first in the text, so even the first key is found past 0 and
        // passes.
        EXPECT_GT(found, at) << key << " out of order";
        at = found;
    }
    EXPECT_TRUE(tw.log().Contains("New Game Creation Successful --> " + SavePath(tw)));
}

TEST(ZNT_SaveLoad, FilePathIsAbsoluteAndFollowsTheDataFolderOfEachRun) {
    std::string first;
    {
        TestWorld tw;
        first = ZNT_SaveLoad::filePath();
        EXPECT_EQ(first, SavePath(tw));
    }
    TestWorld tw;
    // Asked again in a second run, so a path remembered from the first one would show up here.
    EXPECT_NE(ZNT_SaveLoad::filePath(), first);
    EXPECT_EQ(ZNT_SaveLoad::filePath(), SavePath(tw));
    EXPECT_TRUE(fs::path(ZNT_SaveLoad::filePath()).is_absolute());
}

TEST(ZNT_SaveLoad, SavingTwiceWithoutAChangeGivesTheSameText) {
    TestWorld tw;
    FillRecord(SaveData::Instance());
    ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
    const std::string once = tw.ReadDataFile("SavedGame.json");
    // The record already carries the first digest by now; equal texts show that the old digest
    // does not feed into the new one.
    ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
    EXPECT_EQ(tw.ReadDataFile("SavedGame.json"), once);
    EXPECT_EQ(SaveFileFault(once), "");
}

TEST(ZNT_SaveLoad, AFullRecordRoundTripsThroughTheFileIntoTheNextRun) {
    // The folder is named here so that two runs can share it, and the process number keeps test
    // programs running side by side apart.
    const fs::path data =
        fs::temp_directory_path() / ("henna-roundtrip-" + std::to_string(::getpid()));
    TestWorldOptions options;
    options.dataDir = data;
    std::string saved;
    {
        TestWorld tw(options);
        FillRecord(SaveData::Instance());
        ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
        // Taken after the save, so that it includes the digest which the save put into the record.
        saved = ToIndentedText(ToJson(SaveData::Instance()));
    }
    {
        TestWorld tw(options);
        // Shows that the values compared below come from the file and were not left in memory by
        // the first run.
        EXPECT_EQ(SaveData::Instance().Coins, 0);  // a new run starts from the defaults
        ZNT_SaveLoad::LoadProgress();
        EXPECT_EQ(ToIndentedText(ToJson(SaveData::Instance())), saved);
        EXPECT_TRUE(tw.log().Contains("Game Load Successful --> " + SavePath(tw)));
    }
    fs::remove_all(data);
}

TEST(ZNT_SaveLoad, TheDigestSnapshotHoldsTheUntouchedMembersAtTheirDefaults) {
    TestWorld tw;
    SaveData& live = SaveData::Instance();
    FillRecord(live);
    live.SelectedAvatar = 3;
    live.ProfileName = "Zoya";
    live.ProfileCreated = true;
    ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());

    // The constructor takes no avatar, profile name or profile flag, so these keep their defaults
    // in the snapshot while the live record holds 3, "Zoya" and true. The digest is computed from
    // the snapshot's text; the file itself carries the live values, as the last two checks show.
    const SaveData snapshot(live.LevelsUnlocked, live.EventsUnlocked, live.Coins, live.isSound,
                            live.isMusic, live.isVibration, live.isRightControls, live.Players,
                            live.girlMakeupProps, live.girlJewelryProps, live.girlDressingProps,
                            live.boyDressingProps);
    EXPECT_EQ(live.hashOfSaveData, ZNT_SaveLoad::HashGenerator(ToIndentedText(ToJson(snapshot))));
    const std::string text = tw.ReadDataFile("SavedGame.json");
    EXPECT_NE(text.find("\"ProfileName\": \"Zoya\""), std::string::npos);
    EXPECT_NE(text.find("\"SelectedAvatar\": 3"), std::string::npos);
}

TEST(ZNT_SaveLoad, AFileMissingAListOrEditedByHandLoadsWhatItHas) {
    TestWorld tw;
    // The file loads although its digest is not one and somethingNew is unknown to the record.
    WriteFile(SavePath(tw), R"({"Coins": 99999, "girlDressingProps": {"dressUnlocked": [true]},
                                "somethingNew": 5, "hashOfSaveData": "not checked"})");
    ZNT_SaveLoad::LoadProgress();
    const SaveData& r = SaveData::Instance();
    EXPECT_EQ(r.Coins, 99999);
    // The file does not name this member, so it keeps its default of 1.
    EXPECT_EQ(r.LevelsUnlocked, 1);
    EXPECT_EQ(r.girlDressingProps.dressUnlocked, std::vector<bool>{true});
    EXPECT_TRUE(r.girlDressingProps.mangalsutarUnlocked.empty());
    EXPECT_TRUE(tw.log().Contains("Game Load Successful --> "));
    // The empty search text stands for any message, so this asserts that nothing was logged as an
    // error.
    EXPECT_FALSE(tw.log().Contains("", LogLevel::Error));

    ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
    // The next save replaces the "not checked" text with a real digest.
    EXPECT_EQ(SaveFileFault(tw.ReadDataFile("SavedGame.json")), "");
}

TEST(ZNT_SaveLoad, WrongTypedMembersAreSkippedWithAWarningAndTheRestLoads) {
    TestWorld tw;
    // The members are wrong in different ways: 2.5 is a number but not a whole one, and two lists
    // mix a good element with a bad one. A single bad element drops its whole list, so Players and
    // hairsUnlocked end up empty, while blashUnlocked in the same nested record still loads.
    WriteFile(SavePath(tw), R"({"Coins": "lots", "isSound": 3, "LevelsUnlocked": 4,
        "EventsUnlocked": 2.5, "Players": [{"playerName": "A"}, 7],
        "girlMakeupProps": {"hairsUnlocked": [true, 1], "blashUnlocked": [false]},
        "boyDressingProps": [], "ProfileName": null})");
    // Read before the load, because the load puts a new file in its place.
    const std::string before = tw.ReadDataFile("SavedGame.json");
    ZNT_SaveLoad::LoadProgress();
    const SaveData& r = SaveData::Instance();
    EXPECT_EQ(r.LevelsUnlocked, 4);
    EXPECT_EQ(r.Coins, 0);
    EXPECT_TRUE(r.isSound);
    EXPECT_EQ(r.EventsUnlocked, 0);
    EXPECT_TRUE(r.Players.empty());
    EXPECT_TRUE(r.girlMakeupProps.hairsUnlocked.empty());
    EXPECT_EQ(r.girlMakeupProps.blashUnlocked, std::vector<bool>{false});
    for (const char* member : {"Coins", "isSound", "EventsUnlocked", "Players",
                               "girlMakeupProps.hairsUnlocked", "boyDressingProps"}) {
        // A nested member is reported by its path, as in girlMakeupProps.hairsUnlocked;
        // boyDressingProps is itself of the wrong kind, so it appears under its own name.
        EXPECT_TRUE(tw.log().Contains(std::string(member) + ": expected", LogLevel::Warning))
            << member;
    }
    EXPECT_TRUE(tw.log().Contains("Game Load Successful --> "));
    // What the skipped members held is not lost with the next save: the file as it was is
    // kept aside, and what did load is in the new file at once.
    EXPECT_EQ(ReadFile(SavePath(tw) + ".corrupt"), before);
    EXPECT_TRUE(tw.log().Contains("kept as " + SavePath(tw) + ".corrupt", LogLevel::Error));
    const std::string now = tw.ReadDataFile("SavedGame.json");
    EXPECT_EQ(SaveFileFault(now), "");
    EXPECT_NE(now.find("\"LevelsUnlocked\": 4"), std::string::npos);
}

TEST(ZNT_SaveLoad, DeletingRemovesOnlyTheFileAndIsQuietWhenThereIsNone) {
    TestWorld tw;
    ZNT_SaveLoad::DeleteProgress();
    EXPECT_TRUE(tw.log().lines().empty());
    SaveData::Instance().Coins = 12;
    ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
    ZNT_SaveLoad::DeleteProgress();
    // Looked up without waiting for the worker: by the time DeleteProgress returns, the save asked
    // for just before it must not be able to bring the file back.
    EXPECT_FALSE(fs::exists(SavePath(tw)));
    EXPECT_EQ(SaveData::Instance().Coins, 12);

    // The main menu's reset: delete, then load writes the record in memory back.
    ZNT_SaveLoad::LoadProgress();
    EXPECT_NE(tw.ReadDataFile("SavedGame.json").find("\"Coins\": 12"), std::string::npos);
    EXPECT_TRUE(tw.log().Contains("New Game Creation Successful --> "));
}

// Damaged files of every kind: each is kept aside byte for byte and a whole file replaces
// it, or (a flip that still leaves a JSON object of members of the right kinds) it loads as
// it is.
std::vector<std::pair<std::string, std::string>> DamagedFiles(const std::string& good) {
    // Each pair is a label for the trace and the bytes of the file; good is the text of a finished
    // save.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"empty", ""},
        {"NUL-filled", std::string(512, '\0')},
        {"NUL inside", good.substr(0, 40) + std::string(3, '\0') + good.substr(40)},
        {"garbage", "\x89PNG\r\n\x1a\n garbage \xff\xfe"},
        {"an array", "[1, 2, 3]"},
        {"a string", "\"SavedGame\""},
        {"a number", "42"},
        {"null", "null"},
        {"two objects", good + good},
        {"nested absurdly deep", std::string(200000, '[') + std::string(200000, ']')},
        {"deep object", "{\"Coins\": " + std::string(100000, '[') + std::string(100000, ']') + "}"},
        {"broken UTF-8", "{\"ProfileName\": \"\xc3\x28\"}"},
        {"a number beyond a double", "{\"Coins\": 1e400}"},
        {"a negative number beyond a double", "{\"LevelsUnlocked\": 1, \"Coins\": -1e400}"},
        {"a nested number beyond a double", "{\"Players\": [{\"playerHealth\": 2e308}]}"},
        {"a member of the wrong kind", "{\"LevelsUnlocked\": 3, \"Coins\": \"5000\"}"},
        {"larger than any save", good + std::string(Files::kMaxDataFileBytes, ' ')},
    };
    // Even the longest cut drops the last two characters and the closing brace with them, so none
    // of these is complete JSON.
    for (std::size_t cut : {1ul, 2ul, good.size() / 3, good.size() / 2, good.size() - 2})
        cases.push_back({"truncated at " + std::to_string(cut), good.substr(0, cut)});
    // The fixed seed gives the same 40 flips for the same good text.
    std::mt19937 random(2024);
    for (int i = 0; i < 40; ++i) {
        std::string flipped = good;
        const std::size_t at = random() % flipped.size();
        // Flips one of the eight bits. In the digit 1 (0x31), bit 1 gives 0x33, the digit 3, so
        // the result can still be valid JSON with another value.
        flipped[at] = static_cast<char>(flipped[at] ^ (1 << (random() % 8)));
        cases.push_back({"bit flip at " + std::to_string(at), flipped});
    }
    return cases;
}

TEST(ZNT_SaveLoad, DamagedFilesAreKeptAsideAndAWholeFileWrittenWithoutACrash) {
    std::string good;
    {
        TestWorld tw;
        FillRecord(SaveData::Instance());
        ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
        good = tw.ReadDataFile("SavedGame.json");
    }
    for (const auto& [name, bytes] : DamagedFiles(good)) {
        SCOPED_TRACE(name);
        TestWorld tw;
        // Differs from both the 4321 in the good text and the default 0, so a record left alone
        // can be told from one that was loaded or reset.
        SaveData::Instance().Coins = 555;
        WriteFile(SavePath(tw), bytes);
        ZNT_SaveLoad::LoadProgress();

        const std::string now = tw.ReadDataFile("SavedGame.json");
        // A bit flip may do little harm, so the expected outcome is worked out from the bytes:
        // loaded as it stands, loaded in part, or set aside whole with the record in memory kept.
        const auto parsed = ParseJson(bytes);
        // A NUL byte rules the file out, whatever ParseJson makes of it.
        const bool anObject =
            parsed && parsed->is_object() && bytes.find('\0') == std::string::npos;
        std::vector<std::string> wrongMembers;
        if (anObject) {
            // A scratch record takes the values, so the singleton still shows what LoadProgress
            // did; the call is made for its list of members of the wrong kind.
            SaveData probe;
            FromJson(*parsed, probe, &wrongMembers);
        }
        // The size matters by itself: the good text followed by kMaxDataFileBytes spaces is still
        // valid JSON, but it is over the limit and has to be set aside.
        if (anObject && wrongMembers.empty() && bytes.size() <= Files::kMaxDataFileBytes) {
            EXPECT_EQ(now, bytes);  // loaded as it stands, nothing rewritten
            EXPECT_FALSE(fs::exists(SavePath(tw) + ".corrupt"));
            EXPECT_TRUE(tw.log().Contains("Game Load Successful --> "));
            continue;
        }
        EXPECT_EQ(ReadFile(SavePath(tw) + ".corrupt"), bytes);
        EXPECT_EQ(SaveFileFault(now), "");
        // In this case Coins may have been read from the file, so the 555 set above is not
        // expected to survive.
        if (!wrongMembers.empty() && bytes.size() <= Files::kMaxDataFileBytes) {
            // The members that could be read are loaded and saved to the new file.
            EXPECT_TRUE(tw.log().Contains("has members that could not be loaded", LogLevel::Error));
            continue;
        }
        EXPECT_EQ(SaveData::Instance().Coins, 555);  // the record in memory was kept
        EXPECT_TRUE(
            tw.log().Contains("Save file " + SavePath(tw) + " is damaged", LogLevel::Error));
        EXPECT_FALSE(tw.log().Contains("Game Load Successful"));
    }
}

TEST(ZNT_SaveLoad, ASecondDamagedFileIsKeptUnderANewNameAndTheFirstIsUntouched) {
    TestWorld tw;
    WriteFile(SavePath(tw), "first damage");
    ZNT_SaveLoad::LoadProgress();
    // Overwrites the whole file that the first load put there, as if damage struck twice in one
    // run.
    WriteFile(SavePath(tw), "second damage");
    ZNT_SaveLoad::LoadProgress();
    EXPECT_EQ(ReadFile(SavePath(tw) + ".corrupt"), "first damage");
    EXPECT_EQ(ReadFile(SavePath(tw) + ".corrupt.1"), "second damage");
    EXPECT_EQ(SaveFileFault(tw.ReadDataFile("SavedGame.json")), "");
}

// Reads fail with an I/O error, as on a failing disk.
struct FailingReads : FileCalls {
    ssize_t Read(int, void*, size_t) override {
        // Fails the way the system call does, with -1 and the reason in errno.
        errno = EIO;
        return -1;
    }
};

// A save file that exists but cannot be read is not damaged: the progress may be in it. It
// stays where it is, byte for byte, the run goes on in memory, and no save replaces it; it
// never blocks the game either (a FIFO would wait for a writer, /dev/zero never ends).
TEST(ZNT_SaveLoad, AnUnreadableSaveFileIsLeftAsItIsAndNothingIsSavedOverIt) {
    struct Case {
        const char* name;
        // Puts the object under test at the save path, where nothing exists yet.
        std::function<void(const fs::path&)> make;
        // Set for the I/O error alone, where the file itself is good and just the reading fails.
        bool failReads = false;
    };
    const Case cases[] = {
        {"a folder",
         [](const fs::path& p) {
             fs::create_directories(p);
             WriteFile(p / "inside", "kept");
         }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a link to nowhere", [](const fs::path& p) { fs::create_symlink(p.string() + ".x", p); }},
        {"an I/O error", [](const fs::path& p) { WriteFile(p, "{\"Coins\": 900}"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld tw;
        const fs::path path = SavePath(tw);
        c.make(path);
        // symlink_status looks at the link itself. Following it would report the link to nowhere
        // as not found and the other link as a device.
        const auto before = fs::symlink_status(path).type();
        SaveData::Instance().Coins = 31;
        {
            FailingReads failing;
            // Empty unless the case asks for failing reads. It is declared after failing and so
            // destroyed before it, and the block ends the failure before the checks that follow.
            std::optional<ScopedFileCalls> calls;
            if (c.failReads) calls.emplace(failing);
            ZNT_SaveLoad::LoadProgress();
        }
        EXPECT_TRUE(
            tw.log().Contains("Save file " + path.string() + " cannot be read", LogLevel::Error));
        EXPECT_EQ(tw.log().Count("cannot be read"), 1);
        EXPECT_EQ(SaveData::Instance().Coins, 31);
        SaveData::Instance().Coins = 32;
        // Refused at once with false, unlike a write that fails in the worker, where SaveProgress
        // has already returned true.
        EXPECT_FALSE(ZNT_SaveLoad::SaveProgress());
        ZNT_SaveLoad::DeleteProgress();
        // Comes after a refused save and a delete, neither of which may remove or replace what is
        // there.
        EXPECT_EQ(fs::symlink_status(path).type(), before);
        if (c.failReads) {
            EXPECT_EQ(ReadFile(path), "{\"Coins\": 900}");
        }
        if (before == fs::file_type::directory) {
            EXPECT_EQ(ReadFile(path / "inside"), "kept");
        }
        EXPECT_FALSE(fs::exists(path.string() + ".corrupt"));
        EXPECT_FALSE(tw.log().Contains("Game Load Successful"));
    }
}

// A data folder the system cannot look into may hold the player's progress as well: the run
// goes on in memory with one error and never writes there, and nothing throws.
TEST(ZNT_SaveLoad, ASaveFileThatCannotBeLookedUpIsTreatedAsUnreadable) {
    testing::ScratchFolder base("unsearchable");
    for (const auto& folder : testing::MakeFoldersThatCannotBeLookedUp(base.path())) {
        SCOPED_TRACE(folder.name);
        TestWorld tw;
        // Moves the run to the blocked folder after TestWorld has set up its own, so the load
        // below is the first to meet it.
        Files::SetDataDir(folder.path);
        SaveData::Instance().Coins = 31;
        ZNT_SaveLoad::LoadProgress();
        EXPECT_TRUE(tw.log().Contains("cannot be read", LogLevel::Error));
        // A failed lookup must not pass for a missing file, or a new game would be written over
        // progress that may be there.
        EXPECT_FALSE(tw.log().Contains("New Game Creation"));
        EXPECT_EQ(SaveData::Instance().Coins, 31);
        EXPECT_FALSE(ZNT_SaveLoad::SaveProgress());
        ZNT_SaveLoad::DeleteProgress();
        // The refusal has to come before any writing; an attempt that failed would have logged
        // this text.
        EXPECT_FALSE(tw.log().Contains("Progress not saved:", LogLevel::Error))
            << "a save was attempted";
    }
    testing::UnlockFolders(base.path());
}

// With every name taken up to a high number, the damaged file goes to the next free one; when
// not even that can be found, nothing is written over it for the rest of the run.
TEST(ZNT_SaveLoad, ADamagedFileIsNeverOverwrittenHoweverManyCopiesWereKept) {
    {
        TestWorld tw;
        // The next name follows the highest number taken and does not fill a gap: with 1, 2, 9999
        // and 12345 in use, the file goes to 12346 and not to 3.
        for (const char* taken : {"", ".1", ".2", ".9999", ".12345"})
            WriteFile(SavePath(tw) + ".corrupt" + taken, "old");
        WriteFile(SavePath(tw), "damage");
        ZNT_SaveLoad::LoadProgress();
        EXPECT_EQ(ReadFile(SavePath(tw) + ".corrupt.12346"), "damage");
        EXPECT_EQ(SaveFileFault(tw.ReadDataFile("SavedGame.json")), "");
    }
    TestWorld tw;
    WriteFile(SavePath(tw) + ".corrupt", "old");
    // This is the largest unsigned 64-bit number, so no higher one is left to try.
    WriteFile(SavePath(tw) + ".corrupt.18446744073709551615", "old");
    WriteFile(SavePath(tw), "damage");
    SaveData::Instance().Coins = 77;
    ZNT_SaveLoad::LoadProgress();
    EXPECT_TRUE(tw.log().Contains("could not be kept aside", LogLevel::Error));
    EXPECT_EQ(SaveData::Instance().Coins, 77);
    // The damaged file still sits under the save name, so a save now would destroy it.
    EXPECT_FALSE(ZNT_SaveLoad::SaveProgress());
    EXPECT_EQ(ReadFile(SavePath(tw)), "damage");
}

// Only the flush of the folder after a good rename failed: the new file is in place, so the
// log must not claim the progress was lost.
TEST(ZNT_SaveLoad, AFailedFolderFlushSaysTheFileIsInPlaceButNotConfirmedDurable) {
    TestWorld tw;
    SaveData::Instance().Coins = 10;
    Files::FailNextWriteAt(WriteStep::FsyncFolder);
    // True although a step failed: the result says that the save was accepted, and how the write
    // went is told by the log.
    EXPECT_TRUE(ZNT_SaveLoad::SaveProgress());
    EXPECT_NE(tw.ReadDataFile("SavedGame.json").find("\"Coins\": 10"), std::string::npos);
    EXPECT_FALSE(tw.log().Contains("Progress not saved"));
    EXPECT_TRUE(tw.log().Contains("Progress saved to " + SavePath(tw), LogLevel::Warning));
    EXPECT_TRUE(tw.log().Contains("durability is not confirmed", LogLevel::Warning));
}

TEST(ZNT_SaveLoad, AFailedWriteAtAnyStepLeavesTheOldFileAndTheNextSaveTriesAgain) {
    // FsyncFolder is left out because it comes after the rename, when the old file has already
    // been replaced; the test above covers it.
    const WriteStep steps[] = {WriteStep::CreateTemp, WriteStep::Write, WriteStep::Fsync,
                               WriteStep::Close, WriteStep::Rename};
    for (WriteStep step : steps) {
        SCOPED_TRACE(WriteStepName(step));
        TestWorld tw;
        SaveData::Instance().Coins = 10;
        ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
        const std::string old = tw.ReadDataFile("SavedGame.json");

        SaveData::Instance().Coins = 20;
        // Applies to the next write alone, as the save further down succeeds before the failure is
        // cleared.
        Files::FailNextWriteAt(step);
        EXPECT_TRUE(ZNT_SaveLoad::SaveProgress()) << "handed to the file worker, which fails";
        EXPECT_EQ(tw.ReadDataFile("SavedGame.json"), old);
        EXPECT_TRUE(tw.log().Contains("Progress not saved", LogLevel::Error));
        EXPECT_TRUE(tw.log().Contains(SavePath(tw), LogLevel::Error));
        // SavedGame.json is the one entry expected, whichever step failed.
        EXPECT_EQ(std::distance(fs::directory_iterator(tw.dataDir()), fs::directory_iterator()), 1)
            << "a temporary file was left behind";
        EXPECT_EQ(SaveData::Instance().Coins, 20);

        ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
        EXPECT_NE(tw.ReadDataFile("SavedGame.json").find("\"Coins\": 20"), std::string::npos);
        // Keeps a failure that was not used up from reaching the next round.
        Files::ClearWriteFailure();
    }
}

TEST(ZNT_SaveLoad, AMissingDataFolderIsLoggedAndTheGameGoesOnInMemory) {
    TestWorld tw;
    ZNT_SaveLoad::LoadProgress();
    // The write asked for by the load could otherwise still be under way while its folder is being
    // removed.
    Background::Finish();
    fs::remove_all(tw.dataDir());
    SaveData::Instance().Coins = 70;
    EXPECT_TRUE(ZNT_SaveLoad::SaveProgress()) << "handed to the file worker, which fails";
    // The failure is known once the worker has tried, so the log is checked after this wait.
    Background::Finish();
    EXPECT_TRUE(tw.log().Contains("Progress not saved", LogLevel::Error));
    EXPECT_EQ(SaveData::Instance().Coins, 70);

    fs::create_directories(tw.dataDir());
    // A failed write does not switch saving off for the run, as an unreadable save file does; the
    // same record gets through once the folder is back.
    EXPECT_TRUE(ZNT_SaveLoad::SaveProgress());
    EXPECT_NE(tw.ReadDataFile("SavedGame.json").find("\"Coins\": 70"), std::string::npos);
}

TEST(ZNT_SaveLoad, TemporaryFilesOfAKilledRunAreRemovedAtTheNextLoad) {
    for (const bool saveFileThere : {true, false}) {
        SCOPED_TRACE(saveFileThere ? "with a save file" : "without a save file");
        TestWorld tw;
        // Creates the save file, so the load under test finds one; without this call it takes the
        // path of a new game, which has to clean up as well.
        if (saveFileThere) ZNT_SaveLoad::LoadProgress();
        // The child exits at once and is waited for, which yields the number of a process that is
        // gone; a temporary file bearing it counts as abandoned.
        const pid_t dead = ::fork();
        if (dead == 0) ::_exit(0);
        ::waitpid(dead, nullptr, 0);
        const fs::path stale =
            tw.dataDir() / (".SavedGame.json.tmp." + std::to_string(dead) + ".3");
        // The parent of the test program is still running, so its number stands for a live writer.
        const fs::path alive =
            tw.dataDir() / (".SavedGame.json.tmp." + std::to_string(::getppid()) + ".0");
        // A live process under that number, but the file is from long before: the number was
        // reused after the writer was killed.
        const fs::path reused =
            tw.dataDir() / (".SavedGame.json.tmp." + std::to_string(::getppid()) + ".1");
        // Made for a different target file, so the cleanup for SavedGame.json has to pass it by.
        const fs::path other = tw.dataDir() / ".other.tmp.1.1";
        // Has x where the other names have a count, so it does not fit the pattern and stays, even
        // though its process is dead.
        const fs::path notOurs =
            tw.dataDir() / (".SavedGame.json.tmp." + std::to_string(dead) + ".x");
        for (const auto& f : {stale, alive, reused, other, notOurs})
            WriteFile(f, "{\"Coins\": ");
        // This file and alive carry the same live process number, so age is what tells them apart:
        // two hours old against just written.
        fs::last_write_time(reused, fs::file_time_type::clock::now() - std::chrono::hours(2));
        ZNT_SaveLoad::LoadProgress();
        EXPECT_FALSE(fs::exists(stale));
        EXPECT_FALSE(fs::exists(reused));
        EXPECT_TRUE(fs::exists(notOurs));
        EXPECT_TRUE(fs::exists(alive)) << "another live process may still be writing it";
        EXPECT_TRUE(fs::exists(other));
    }
}

// A child saves in a loop, growing its record, and is killed at a random moment after its
// first save; the file must be whole every time, and hold one of the child's saves.
TEST(ZNT_SaveLoad, KilledWhileSavingTheFileIsAlwaysWhole) {
    TestWorld tw;
    FillRecord(SaveData::Instance());
    ASSERT_TRUE(ZNT_SaveLoad::SaveProgress());
    std::mt19937 random(7);
    std::string previous = tw.ReadDataFile("SavedGame.json");
    constexpr int kRounds = 220;
    for (int round = 0; round < kRounds; ++round) {
        int saved[2];
        ASSERT_EQ(::pipe(saved), 0);
        // Made before the fork; the child's file calls go through it, and the parent asks it after
        // the kill where the child had got to.
        testing::LastFileCall where;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ScopedFileCalls calls(where);
            ::close(saved[0]);
            SaveData& r = SaveData::Instance();
            // Has no end of its own; the parent's SIGKILL stops it.
            for (int i = 0;; ++i) {
                // Each child starts from the parent's record with 4321 coins, so after n saves it
                // holds 4321 + n * (1 + round): three saves give 4324 in round 0 and 4327 in round
                // 1. With hairsUnlocked growing by one per save too, a file of this round cannot
                // equal that of the round before, which the comparison with previous relies on.
                r.Coins += 1 + round;
                r.girlMakeupProps.hairsUnlocked.push_back(i % 2 == 0);
                if (i % 7 == 0) r.Players.push_back({"P" + std::to_string(i), i, i, i, true});
                ZNT_SaveLoad::SaveProgress();
                // The game's frames go on while the file worker writes; now and then one
                // finds the last write done.
                if (i % 5 == 4) Background::DeliverReports();
                if (i == 0) {
                    // Told once the first save is on disk, so one is sure to be.
                    Background::Finish();
                    (void)!::write(saved[1], "s", 1);
                }
            }
        }
        ::close(saved[1]);
        // The parent has closed its own write end, so if the child dies early the read below
        // returns 0 and the test fails instead of waiting forever.
        char mark = 0;
        // Killed somewhere in the saves that follow its first one.
        ASSERT_EQ(::read(saved[0], &mark, 1), 1);
        ::close(saved[0]);
        ::usleep(static_cast<useconds_t>(random() % 3000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that ended by itself would mean that no save was interrupted in this round.
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string text = tw.ReadDataFile("SavedGame.json");
        ASSERT_EQ(SaveFileFault(text), "") << "after kill " << round << ", " << where.Where();
        ASSERT_NE(text, previous) << "a finished save of round " << round << " is missing, "
                                  << where.Where();
        previous = text;
    }
    // Killed children may leave temporary files behind. This load clears those of dead processes,
    // after which the save file has to be alone in the folder.
    ZNT_SaveLoad::LoadProgress();
    for (const auto& entry : fs::directory_iterator(tw.dataDir()))
        EXPECT_EQ(entry.path().filename(), "SavedGame.json");
}

}  // namespace
}  // namespace henna::game
