// Runs the game itself, headless, against a data folder of its own, the way a player's
// first, second and damaged starts go.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/game/core/SaveFileChecks.h"

namespace fs = std::filesystem;

namespace henna::game {
namespace {

struct RunResult {
    int status = -1;
    std::string output;
};

// Starts at the splash screen, whichever scene the game is configured to open with.
RunResult RunGame(const fs::path& data, double seconds) {
    const std::string command = std::string(HENNA_EXE) +
                                " --headless --scene MySplashScreen --data-dir '" + data.string() +
                                "' --seconds " + std::to_string(seconds) + " 2>&1";
    RunResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe))
        result.output += buffer.data();
    result.status = ::pclose(pipe);
    return result;
}

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SaveFileRun : public ::testing::Test {
  protected:
    void TearDown() override { fs::remove_all(data); }
    fs::path data = fs::temp_directory_path() / ("henna-run-" + std::to_string(::getpid()));
    fs::path save = data / "SavedGame.json";
};

TEST_F(SaveFileRun, FirstStartWritesTheDefaultsAndTheSecondLoadsThemUnchanged) {
    const RunResult first = RunGame(data, 2);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Scene loaded: MySplashScreen"), std::string::npos);
    EXPECT_NE(first.output.find("New Game Creation Successful --> " + save.string()),
              std::string::npos)
        << first.output;
    EXPECT_NE(first.output.find("MyMainMenu"), std::string::npos) << "the splash moved on";
    const std::string text = Read(save);
    EXPECT_EQ(testing::SaveFileFault(text), "");
    EXPECT_NE(text.find("\"LevelsUnlocked\": 1,\n  \"EventsUnlocked\": 0,"), std::string::npos);

    const RunResult second = RunGame(data, 2);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("Game Load Successful --> " + save.string()), std::string::npos);
    EXPECT_EQ(Read(save), text);
}

TEST_F(SaveFileRun, AGarbledSaveFileIsKeptAsideAndTheGameGoesOn) {
    fs::create_directories(data);
    std::ofstream(save, std::ios::binary) << "\x01garbage{\"Coins\": 9";
    const RunResult run = RunGame(data, 1);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[error] Save file " + save.string() + " is damaged"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(Read(data / "SavedGame.json.corrupt"), "\x01garbage{\"Coins\": 9");
    EXPECT_EQ(testing::SaveFileFault(Read(save)), "");
}

}  // namespace
}  // namespace henna::game
