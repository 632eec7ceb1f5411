// Crash testing of the two files the game writes, as databases are tested: every system call
// of one save is made to fail in each way a disk can (EIO, ENOSPC, EINTR, a short write) and,
// separately, the writer is killed right after it. Each time the file on disk must be the old
// record or the new one, byte for byte, and the next start must load it without complaint.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Background.h"
#include "engine/services/FileCalls.h"
#include "engine/services/Files.h"
#include "engine/services/Prefs.h"
#include "engine/testing/TestWorld.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "tests/support/HennaRun.h"
#include "tests/support/InjectedFileCalls.h"

namespace fs = std::filesystem;

namespace henna::game {
namespace {

using testing::Fault;
using testing::InjectedFileCalls;
using testing::ReadText;
using testing::ScratchFolder;

struct Injection {
    std::string name;
    Fault fault;
    int err = 0;
};

// Every way one call can go wrong; a short write only means something for a write.
std::vector<Injection> InjectionsFor(const std::string& call) {
    std::vector<Injection> all = {{"EIO", Fault::Fail, EIO},
                                  {"ENOSPC", Fault::Fail, ENOSPC},
                                  {"EINTR", Fault::Fail, EINTR},
                                  {"killed after it", Fault::Kill}};
    if (call == "write") all.push_back({"short write", Fault::ShortWrite});
    return all;
}

// One file's writer, as the crash test drives it.
struct Writer {
    std::function<void()> makeOld;             ///< puts the old state in memory
    std::function<void()> makeNew;             ///< changes it to the new state
    std::function<bool()> save;                ///< one save of what is in memory, written
    std::function<void()> restart;             ///< forgets memory, as a new start of the game does
    std::function<std::string()> loadedState;  ///< after restart: "old", "new" or what is wrong
    std::function<std::string()> file;         ///< the file's path
};

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the whole crash test over one writer whose file lives in `dir`.
void CrashAtEveryCall(Writer& w, const fs::path& dir) {
    // The bytes of the old and the new state, and the calls one save makes.
    w.restart();
    w.makeNew();
    ASSERT_TRUE(w.save());
    const std::string newText = ReadText(w.file());
    w.restart();
    w.makeOld();
    ASSERT_TRUE(w.save());
    const std::string oldText = ReadText(w.file());
    ASSERT_NE(oldText, newText);
    std::vector<std::string> calls;
    {
        InjectedFileCalls counting(Fault::None, -1);
        ScopedFileCalls scope(counting);
        w.makeNew();
        ASSERT_TRUE(w.save());
        calls = counting.calls();
    }
    for (const char* needed : {"open", "write", "fsync", "close", "rename"})
        ASSERT_NE(std::find(calls.begin(), calls.end(), needed), calls.end()) << needed;

    const std::string fileName = fs::path(w.file()).filename().string();
    for (std::size_t at = 0; at < calls.size(); ++at) {
        for (const Injection& injection : InjectionsFor(calls[at])) {
            SCOPED_TRACE("call " + std::to_string(at) + " (" + calls[at] + "): " + injection.name);
            w.restart();
            w.makeOld();
            ASSERT_TRUE(w.save());
            w.makeNew();
            if (injection.fault == Fault::Kill) {
                const pid_t child = ::fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    InjectedFileCalls killing(Fault::Kill, static_cast<int>(at));
                    ScopedFileCalls scope(killing);
                    w.save();
                    ::_exit(0);
                }
                int status = 0;
                ::waitpid(child, &status, 0);
                ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
            } else {
                InjectedFileCalls failing(injection.fault, static_cast<int>(at), injection.err);
                bool saved = false;
                {
                    ScopedFileCalls scope(failing);
                    saved = w.save();
                }
                const std::string disk = ReadText(w.file());
                ASSERT_TRUE(disk == oldText || disk == newText) << disk;
                // A save reported as done put the new record in place.
                if (saved) {
                    EXPECT_EQ(disk, newText);
                }
                // Whatever went wrong, the next save of the same run lands the new record.
                ASSERT_TRUE(w.save());
                EXPECT_EQ(ReadText(w.file()), newText);
            }
            const std::string disk = ReadText(w.file());
            ASSERT_TRUE(disk == oldText || disk == newText) << disk;

            w.restart();
            EXPECT_EQ(w.loadedState(), disk == newText ? "new" : "old");
            EXPECT_EQ(Entries(dir), std::vector<std::string>{fileName})
                << "only the file itself is left once the next start has tidied up";
        }
    }
}

TEST(CrashAtEveryWrite, TheSaveFileIsTheOldOrTheNewRecordAndTheNextStartLoadsIt) {
    ScratchFolder data("crash-save");
    TestWorldOptions options;
    options.dataDir = data.path();
    std::unique_ptr<TestWorld> tw;
    Writer w;
    w.restart = [&] {
        tw.reset();
        tw = std::make_unique<TestWorld>(options);
    };
    w.makeOld = [] {
        SaveData& r = SaveData::Instance();
        r.Coins = 100;
        r.girlMakeupProps.hairsUnlocked = {false, true};
    };
    w.makeNew = [] {
        SaveData& r = SaveData::Instance();
        r.Coins = 250;
        r.girlMakeupProps.hairsUnlocked = {false, false, true};
        r.Players.push_back({"Rani", 80, 30, 7, true});
    };
    // The file worker writes the save; it is done (or failed, and said so) once it finished.
    w.save = [] {
        LogCapture log;
        const bool asked = ZNT_SaveLoad::SaveProgress();
        Background::Finish();
        return asked && !log.Contains("Progress not saved");
    };
    w.file = [] { return ZNT_SaveLoad::filePath(); };
    w.loadedState = [&]() -> std::string {
        ZNT_SaveLoad::LoadProgress();
        if (!tw->log().Contains("Game Load Successful")) return "not loaded";
        for (const LogLine& line : tw->log().lines())
            if (line.level != LogLevel::Info) return "complained: " + line.text;
        const SaveData& r = SaveData::Instance();
        if (r.Coins == 250 && r.Players.size() == 1) return "new";
        if (r.Coins == 100 && r.Players.empty()) return "old";
        return "a mix of both: Coins " + std::to_string(r.Coins);
    };
    CrashAtEveryCall(w, data.path());
}

TEST(CrashAtEveryWrite, ThePreferencesAreTheOldOrTheNewStoreAndTheNextStartLoadsThem) {
    ScratchFolder data("crash-prefs");
    Files::SetDataDir(data.path());
    Writer w;
    w.restart = [] { Prefs::Reload(); };
    w.makeOld = [] {
        Prefs::SetInt("IsFirstTime", 1);
        Prefs::DeleteKey("Consent");
    };
    w.makeNew = [] {
        Prefs::SetInt("IsFirstTime", 0);
        Prefs::SetString("Consent", "yes");
    };
    // A write that failed leaves the store unsaved once the file worker has reported.
    w.save = [] {
        const bool asked = Prefs::Save();
        Background::Finish();
        return asked && !Prefs::IsDirty();
    };
    w.file = [] { return Prefs::FilePath().string(); };
    w.loadedState = []() -> std::string {
        LogCapture log;
        const int first = Prefs::GetInt("IsFirstTime", -1);
        if (!log.lines().empty()) return "complained: " + log.lines()[0].text;
        const std::string consent = Prefs::GetString("Consent");
        if (first == 0 && consent == "yes") return "new";
        if (first == 1 && consent.empty()) return "old";
        return "a mix of both";
    };
    CrashAtEveryCall(w, data.path());
    Prefs::Reload();
}

}  // namespace
}  // namespace henna::game
