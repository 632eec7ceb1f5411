// Wedding Guard in the real window on a virtual screen (Xvfb): the keys reach the game (they
// show in a recording of the run) and P pauses the level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "tests/e2e/WindowDriver.h"
#include "tests/support/HennaRun.h"

namespace henna::e2e {
namespace {

namespace fs = std::filesystem;

bool WaitForFileText(const fs::path& file, const std::string& text, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (testing::ReadText(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return testing::ReadText(file).find(text) != std::string::npos;
}

TEST(GuardWindow, KeysReachTheLevelAndPPausesIt) {
    if (auto why = WindowDrivingUnavailable()) GTEST_SKIP() << "window test skipped: " << *why;
    VirtualScreen screen;
    ASSERT_FALSE(screen.display().empty()) << "Xvfb did not start";
    testing::ScratchFolder dir("guard-window");
    const fs::path record = dir.path() / "keys.rec", dump = dir.path() / "dump.json";
    GameWindow game(screen, {"--data-dir", (dir.path() / "data").string(), "--scene", "MyGamePlay",
                             "--record", record.string(), "--dump", dump.string()});
    ASSERT_TRUE(game.WaitForWindow(30)) << game.Log();
    ASSERT_TRUE(game.WaitForLog("Scene loaded: MyGamePlay", 30)) << game.Log();
    // The first level opens with its instruction; its Start button stands at (270, 620). It
    // pops in first, so it is pressed again until the level says it begins.
    ASSERT_TRUE(WaitForFileText(record, "henna-record", 30));
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool begun = false;
    while (!begun && std::chrono::steady_clock::now() < giveUp) {
        ASSERT_TRUE(game.Click({270, 620}));
        begun = game.WaitForLog("Level 1 begins", 2).has_value();
    }
    ASSERT_TRUE(begun) << game.Log();
    ASSERT_TRUE(game.Key("space"));
    ASSERT_TRUE(WaitForFileText(record, "key Space up", 10)) << testing::ReadText(record);
    ASSERT_TRUE(game.Key("p"));
    // Recorded means applied in a frame, and the level reads its keys in that same frame.
    ASSERT_TRUE(WaitForFileText(record, "key P up", 10)) << testing::ReadText(record);
    EXPECT_EQ(game.Close(), 0) << game.Log();

    const auto scene = nlohmann::json::parse(testing::ReadText(dump));
    bool paused = false;
    for (const auto& o : scene["objects"]) {
        if (o["path"] == "/Canvas/PausePanel") paused = o["activeSelf"].get<bool>();
    }
    EXPECT_TRUE(paused) << "P opened the pause panel";
}

}  // namespace
}  // namespace henna::e2e
