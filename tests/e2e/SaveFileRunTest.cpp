// Runs the game itself, headless, against a data folder of its own, the way a player's
// first, second and damaged starts go.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/game/core/SaveFileChecks.h"
#include "tests/support/FoldersThatCannotBeLookedUp.h"

namespace fs = std::filesystem;

namespace henna::game {
namespace {

// The status is what pclose returns, a wait status and not the plain exit code: it is 0 only for a
// normal exit with code 0. It stays -1 when the command could not be started.
struct RunResult {
    int status = -1;
    std::string output;
};

// Starts at the splash screen, whichever scene the game is configured to open with.
RunResult RunGame(const fs::path& data, double seconds,
                  const std::string& scene = "MySplashScreen") {
    // Standard error is merged into the pipe, so the log lines and errors the tests look for are
    // in the output too.
    const std::string command = std::string(HENNA_EXE) + " --headless --scene " + scene +
                                " --data-dir '" + data.string() + "' --seconds " +
                                std::to_string(seconds) + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    // A line longer than the buffer arrives in pieces and is joined again by appending. Reading
    // goes on to the end of the output before pclose waits for the game to exit.
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        result.output += buffer.data();
    result.status = ::pclose(pipe);
    return result;
}

// Gives the file's exact bytes, or an empty string when it cannot be opened.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Tests in one process share the same folder name, so TearDown must empty it or the next test
// would not begin with a first start. The process id keeps test processes running side by side
// apart.
class SaveFileRun : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(data); }
    fs::path data = fs::temp_directory_path() / ("henna-run-" + std::to_string(::getpid()));
    // Built from data, so it must be declared after it: members are initialised in the order of
    // declaration.
    fs::path save = data / "SavedGame.json";
};

TEST_F(SaveFileRun, FirstStartWritesTheDefaultsAndTheSecondLoadsThemUnchanged) {
    // The test does not create the data folder, so the game has to make it itself.
    const RunResult first = RunGame(data, 2);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: MySplashScreen"), std::string::npos);
    EXPECT_NE(first.output.find("New Game Creation Successful --> " + save.string()),
              std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("MyMainMenu"), std::string::npos) << "the splash moved on";
    const std::string text = Read(save);
    EXPECT_EQ(testing::SaveFileFault(text), "");
    // Checks the layout as well as the values: the two keys must be neighbours, in this order,
    // each indented by two spaces.
    EXPECT_NE(text.find("\"LevelsUnlocked\": 1,\n  \"EventsUnlocked\": 0,"), std::string::npos);

    const RunResult second = RunGame(data, 2);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("Game Load Successful --> " + save.string()), std::string::npos);
    EXPECT_EQ(Read(save), text);
}

TEST_F(SaveFileRun, AGarbledSaveFileIsKeptAsideAndTheGameGoesOn) {
    fs::create_directories(data);
    // The escape ends at the g, which is no hex digit, so the file starts with a single byte of
    // value 1. The temporary stream closes at the end of this statement, so the content is on disk
    // before the game starts.
    std::ofstream(save, std::ios::binary) << "\x01garbage{\"Coins\": 9";
    const RunResult run = RunGame(data, 1);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] Save file " + save.string() + " is damaged"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Read(data / "SavedGame.json.corrupt"), "\x01garbage{\"Coins\": 9");
    EXPECT_EQ(testing::SaveFileFault(Read(save)), "");
}

// Files no loader may choke on: each gets one error, the run ends well (exit 0), and what was
// on disk is still there.
TEST_F(SaveFileRun, HostileDataFilesGetOneErrorAndTheRunEndsWell) {
    struct Case {
        const char* name;
        const char* file;
        const char* says;
        bool keptAside;  ///< damaged content, moved to <file>.corrupt
    };
    const Case cases[] = {
        {"a number beyond a double", "SavedGame.json", "is damaged", true},
        {"a FIFO", "SavedGame.json", "cannot be read", false},
        {"a link to /dev/zero", "SavedGame.json", "cannot be read", false},
        {"a FIFO", "prefs.json", "cannot be read", false},
        {"a number beyond a double", "prefs.json", "is not valid JSON", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " as " + c.name);
        // Each case starts from an empty folder, so a .corrupt file left by an earlier case cannot
        // satisfy a later one.
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path file = data / c.file;
        const std::string name = c.name;
        // The largest double is about 1.8e308, so 1e400 is well-formed JSON syntax with a value
        // that does not fit.
        const std::string hostile = "{\"Coins\": 1e400, \"IsFirstTime\": 1e400}";
        if (name == "a FIFO") {
            // An ordinary open for reading would wait here for a writer that never comes, so a
            // loader that tried it would hang the run.
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else if (name == "a link to /dev/zero") {
            // Reading this to its end never finishes.
            fs::create_symlink("/dev/zero", file);
        } else {
            std::ofstream(file, std::ios::binary) << hostile;
        }
        // Looks at the link itself and does not follow it, so the check after the run notices a
        // link that was replaced by a regular file.
        const auto type = fs::symlink_status(file).type();
        // The consent scene reads the preferences.
        const RunResult run = RunGame(data, 1, "Consent");
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        if (c.keptAside) {
            EXPECT_EQ(Read(file.string() + ".corrupt"), hostile);
        } else {
            EXPECT_EQ(fs::symlink_status(file).type(), type);
        }
    }
}

// A data folder the game cannot look into (it used to abort every start): one error per file,
// the run plays on in memory and ends well.
TEST_F(SaveFileRun, ADataFolderThatCannotBeLookedUpIsPlayedInMemory) {
    fs::create_directories(data);
    for (const auto& folder : testing::MakeFoldersThatCannotBeLookedUp(data)) {
        SCOPED_TRACE(folder.name);
        const RunResult run = RunGame(folder.path, 1);
        EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find("Save file"), std::string::npos) << run.output.substr(0, 2000);
        EXPECT_NE(run.output.find("cannot be read"), std::string::npos);
        // An uncaught std::filesystem error usually prints that word, so its absence shows that
        // the lookup failure was handled.
        EXPECT_EQ(run.output.find("filesystem"), std::string::npos);
    }
    // Must run before TearDown, which has to be able to delete these folders. The loop uses only
    // EXPECT checks, so a failed one does not skip this call.
    testing::UnlockFolders(data);
}

}  // namespace
}  // namespace henna::game
