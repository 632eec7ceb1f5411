// End to end: `henna --headless --autoplay levels` plays Wedding Guard from a fresh data folder
// through every normal level, buying one character on the way. Its lines are checked against
// each other, a second run and the save file it leaves; a recording of it replays to the same
// save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/support/HennaRun.h"

namespace henna {
namespace {

namespace fs = std::filesystem;
using J = nlohmann::json;
using testing::ReadText;
using testing::RunHenna;
using testing::RunResult;
using testing::ScratchFolder;

// The -1 defaults mean that no such line was printed. Lines that match none of the known patterns
// are collected in unknown, so a test can demand that there are none or look for an expected one.
struct Played {
    std::vector<int> won, lost;   // level numbers, in order
    std::vector<int> coinsAfter;  // coins after each level line
    int boughtCharacter = -1, boughtPrice = -1, boughtAfterLevel = -1;
    int finished = -1;
    std::vector<std::string> unknown;
};

// Sorts the bot's output line by line. The patterns must match a whole line, so a known line with
// extra text at its end counts as unknown. Daily reward lines are accepted and dropped.
Played Parse(const std::string& out) {
    static const std::regex level(R"(autoplay: level (\d+) (won|lost), coins=(-?\d+))");
    static const std::regex bought(R"(autoplay: bought character (\d+) for (\d+))");
    static const std::regex finished(R"(autoplay: finished, coins=(-?\d+))");
    static const std::regex daily(R"(autoplay: daily reward \d+ \w+)");
    Played p;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        std::smatch m;
        // Won and lost lines both add to coinsAfter, so its index counts level lines, not levels:
        // a level lost once and then won takes two entries.
        if (std::regex_match(line, m, level)) {
            (m[2] == "won" ? p.won : p.lost).push_back(std::stoi(m[1]));
            p.coinsAfter.push_back(std::stoi(m[3]));
        } else if (std::regex_match(line, m, bought)) {
            p.boughtCharacter = std::stoi(m[1]);
            p.boughtPrice = std::stoi(m[2]);
            // The purchase line names no level, so the last win read before it is used; 0 means it
            // came before any win.
            p.boughtAfterLevel = p.won.empty() ? 0 : p.won.back();
        } else if (std::regex_match(line, m, finished)) {
            p.finished = std::stoi(m[1]);
        } else if (!std::regex_match(line, daily)) {
            p.unknown.push_back(line);
        }
    }
    return p;
}

struct LevelsAutoplay : ::testing::Test {
    // The extra text is appended as it stands, so it must begin with a space. The quotes keep a
    // data path with spaces as one argument.
    RunResult Run(const fs::path& data, const std::string& extra = "") {
        fs::create_directories(data);
        return RunHenna("--headless --autoplay levels --data-dir '" + data.string() + "'" + extra,
                        scratch.path());
    }
    ScratchFolder scratch{"levels-autoplay"};
};

TEST_F(LevelsAutoplay, WinsEveryLevelInOrderBuysOnceAndTwoRunsAgree) {
    const fs::path one = scratch.path() / "one", two = scratch.path() / "two";
    const RunResult first = Run(one);
    ASSERT_EQ(first.exit, 0) << first.out << first.err;
    const Played p = Parse(first.out);
    EXPECT_TRUE(p.unknown.empty()) << first.out;
    // Stops the test here on a wrong count, because the loop below indexes twelve entries.
    ASSERT_EQ(p.won.size(), 12u) << first.out;
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(p.won[static_cast<std::size_t>(n - 1)], n);
    for (int n : p.lost)
        EXPECT_LE(n, 12);

    // The first character the coins afford is bought once, and the coins add up around it.
    ASSERT_GT(p.boughtCharacter, 1) << first.out;
    EXPECT_GT(p.boughtAfterLevel, 0);
    const J save = J::parse(ReadText(one / "SavedGame.json"));
    EXPECT_EQ(save["Coins"].get<int>(), p.finished);
    EXPECT_EQ(save["LevelsUnlocked"].get<int>(), 12);
    // The save must hold four players before they are indexed.
    ASSERT_EQ(save["Players"].size(), 4u);
    for (int i = 0; i < 4; ++i) {
        // Characters are numbered from 1 in the output and from 0 in the save: buying character 3
        // must leave entries 0 and 2 open and the other two locked. A second purchase would open a
        // third entry and fail here.
        const bool open = i == 0 || i == p.boughtCharacter - 1;
        EXPECT_EQ(save["Players"][i]["isLocked"].get<bool>(), !open) << i;
    }
    for (std::size_t i = 1; i < p.coinsAfter.size(); ++i) {
        // In a run without losses, a purchase after level 5 falls between coinsAfter[4] and
        // coinsAfter[5], so the pair at i = 5 is skipped, since the price may outweigh the level's
        // coins.
        if (p.boughtAfterLevel == static_cast<int>(i)) continue;  // the purchase falls between
        EXPECT_GT(p.coinsAfter[i], p.coinsAfter[i - 1]) << "level line " << i + 1;
    }
    // Nothing may be earned or spent between the last level line and the finish.
    EXPECT_EQ(p.coinsAfter.back(), p.finished);

    const RunResult second = Run(two);
    ASSERT_EQ(second.exit, 0) << second.err;
    // The two runs use different data folders, so this also requires that standard output never
    // names the folder.
    EXPECT_EQ(second.out, first.out);
    EXPECT_EQ(ReadText(two / "SavedGame.json"), ReadText(one / "SavedGame.json"));
}

TEST_F(LevelsAutoplay, ItsRecordedPointerInputReplaysToTheSameSaveFile) {
    const fs::path played = scratch.path() / "played", replayed = scratch.path() / "replayed";
    const fs::path record = scratch.path() / "levels.rec";
    const RunResult bot = Run(played, " --record '" + record.string() + "'");
    ASSERT_EQ(bot.exit, 0) << bot.out << bot.err;
    fs::create_directories(replayed);
    const RunResult r = RunHenna(
        "--headless --data-dir '" + replayed.string() + "' --replay '" + record.string() + "'",
        scratch.path());
    ASSERT_EQ(r.exit, 0) << r.err;
    // The autoplay lines come from the bot, and a replay runs without it, so standard output stays
    // empty.
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(ReadText(replayed / "SavedGame.json"), ReadText(played / "SavedGame.json"));
}

TEST_F(LevelsAutoplay, ALevelLostFiveTimesEndsTheRunStuck) {
    // A copy of the game whose first level cannot be won: nobody shoos 999 in 3 seconds.
    const fs::path assets = scratch.path() / "assets";
    // The edit is made in a copy, so the source assets stay as they are for other tests.
    fs::copy(fs::path(HENNA_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    const fs::path scene = assets / "scenes" / "MyGamePlay.json";
    J game = J::parse(ReadText(scene));
    // Taken by reference, so the changes land in the document that is written back below.
    for (J& o : game["objects"]) {
        if (o["name"] != "Controller") continue;
        J& first = o["components"][0]["gameplay_Level_Props"][0];
        first["targetsToKill"] = 999;
        first["isTimeBased"] = true;
        first["timeInSeconds"] = 3;
        first["failOnTimeUp"] = true;
        first["showInstruction"] = false;
    }
    testing::WriteText(scene, game.dump(1));
    const RunResult r = Run(scratch.path() / "data", " --assets '" + assets.string() + "'");
    EXPECT_EQ(r.exit, 1) << r.out << r.err;
    const Played p = Parse(r.out);
    // Five entries for level 1 and no other show that the bot retries the same level and never
    // moves on.
    EXPECT_EQ(p.lost, (std::vector<int>{1, 1, 1, 1, 1})) << r.out;
    EXPECT_TRUE(p.won.empty());
    // Calling back() on an empty vector is undefined, so the test stops first if there is no such
    // line. The stuck message fits none of Parse's patterns and therefore ends up in unknown.
    ASSERT_FALSE(p.unknown.empty());
    EXPECT_EQ(p.unknown.back(), "autoplay: stuck in level 1: lost 5 times");
}

// The exit code tells the two failures apart: 2 for a route that is refused, 1 for a run that got
// stuck.
TEST_F(LevelsAutoplay, AnUnknownRouteIsRefused) {
    const RunResult r = RunHenna("--headless --autoplay fishing", scratch.path());
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("fishing"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace henna
