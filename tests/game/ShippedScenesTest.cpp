// Every shipped scene file loads without an error and runs a few seconds without one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"

namespace henna::game {
namespace {

std::vector<std::string> ShippedScenes() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(HENNA_SOURCE_DIR) / "assets/scenes")) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AllShippedScenes, EveryOneLoadsAndRunsWithoutAnError) {
    RegisterGameComponents();
    const std::vector<std::string> names = ShippedScenes();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        TestWorld tw;
        EXPECT_TRUE(tw.LoadScene(name)) << name;
        tw.StepSeconds(3.0);
        for (const LogLine& line : tw.log().lines())
            EXPECT_NE(line.level, LogLevel::Error) << name << ": " << line.text;
    }
}

}  // namespace
}  // namespace henna::game
