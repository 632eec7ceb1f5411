// End-to-end checks of `henna --dump`, `--record` and `--replay`: the executable is run the way
// a developer runs it, and its files are compared.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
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
using testing::WriteText;

/// Every file below `dir` by relative path, with its bytes.
std::map<std::string, std::string> FolderContents(const fs::path& dir) {
    std::map<std::string, std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) out[fs::relative(e.path(), dir).string()] = ReadText(e.path());
    return out;
}

class ReplayTest : public ::testing::Test {
  protected:
    /// Runs `henna` with `args` (words without spaces), standard output and error captured.
    RunResult Henna(const std::string& args) { return RunHenna(args, dir_); }

    /// A fresh folder below the test's own.
    fs::path Folder(const std::string& name) {
        const fs::path p = dir_ / name;
        fs::remove_all(p);
        fs::create_directories(p);
        return p;
    }

    /// Replaces `to` with a copy of `from`.
    static void CopyFolder(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::copy(from, to, fs::copy_options::recursive);
    }

    testing::ScratchFolder scratch_{"replay"};
    fs::path dir_ = scratch_.path();
};

// ---- malformed files ------------------------------------------------------

struct BadReplay {
    const char* what;
    const char* text;
    int line;
    const char* message;
};

class ReplayMalformed : public ReplayTest, public ::testing::WithParamInterface<BadReplay> {};

TEST_P(ReplayMalformed, IsRefusedWithItsLineBeforeTheGameStarts) {
    const BadReplay& bad = GetParam();
    const fs::path file = dir_ / "bad.txt";
    WriteText(file, bad.text);
    const fs::path data = Folder("data");
    const RunResult r = Henna("--headless --data-dir " + data.string() + " --replay " +
                              file.string() + " --dump " + (dir_ / "d.json").string());
    EXPECT_EQ(r.exit, 2) << r.err;
    const std::string where = "replay: " + file.string() + ":" + std::to_string(bad.line) + ": ";
    EXPECT_NE(r.err.find(where), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(bad.message), std::string::npos) << r.err;
    // Checked before anything ran: no save file, no dump.
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_FALSE(fs::exists(dir_ / "d.json"));
}

// clang-format off
const BadReplay kBadReplays[] = {
    {"bad kind on line 4",
     "henna-record v1 scene=MyMainMenu seed=1\n10 down 20 30\n11 move 21 30\n12 lift 21 30\n", 4,
     "unknown event \"lift\""},
    {"fault after many good lines",
     "henna-record v1\n1 down 1 1\n2 move 2 2\n3 move 3 3\n4 up 3 3\n\n# ok so far\n5 down 1\n",
     8, "needs a point"},
    {"not a recording", "{\"objects\": []}\n", 1, "henna-record v1"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Files, ReplayMalformed, ::testing::ValuesIn(kBadReplays),
                         [](const auto& info) {
                             std::string name;
                             for (char c : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST_F(ReplayTest, AMissingReplayFileIsRefused) {
    const RunResult r = Henna("--headless --replay " + (dir_ / "none.txt").string());
    EXPECT_EQ(r.exit, 2);
    EXPECT_NE(r.err.find("replay: " + (dir_ / "none.txt").string() + ": cannot read"),
              std::string::npos)
        << r.err;
}

TEST_F(ReplayTest, BadToolOptionsAreRefused) {
    EXPECT_EQ(Henna("--headless --seed -3 --seconds 0.1").exit, 2);
    EXPECT_EQ(Henna("--headless --seed 1x --seconds 0.1").exit, 2);
    WriteText(dir_ / "r.txt", "henna-record v1\n");
    const RunResult both = Henna("--headless --record " + (dir_ / "x.txt").string() + " --replay " +
                                 (dir_ / "r.txt").string());
    EXPECT_EQ(both.exit, 2);
    EXPECT_EQ(Henna("--headless --autoplay --replay " + (dir_ / "r.txt").string()).exit, 2);
    const RunResult unwritable =
        Henna("--headless --seconds 0.1 --record " + (dir_ / "no" / "x.txt").string());
    EXPECT_EQ(unwritable.exit, 2);
    EXPECT_NE(unwritable.err.find("record: cannot write"), std::string::npos) << unwritable.err;
}

TEST_F(ReplayTest, HelpListsTheTools) {
    const RunResult r = Henna("--help");
    EXPECT_EQ(r.exit, 0);
    for (const char* option : {"--dump", "--record", "--replay", "--seed"})
        EXPECT_NE(r.out.find(option), std::string::npos) << option;
}

// ---- the tweezer treatment of the bride's spa, written by hand --------------

struct Point {
    float x = 0, y = 0;
};

Point CenterOf(const J& j) {
    return {j["center"][0].get<float>(), j["center"][1].get<float>()};
}

/// The screen point where a press grabs the tool: the centre of its collider.
Point GripOf(const J& object) {
    for (const auto& c : object["components"])
        if (c["type"] == "BoxCollider2D") return CenterOf(c);
    return CenterOf(object);
}

/// Replay lines that move the pointer from `from` to `to` in `steps` frames.
void MoveLines(std::ostringstream& out, int& frame, Point from, Point to, int steps) {
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        out << ++frame << " move " << from.x + (to.x - from.x) * t << " "
            << from.y + (to.y - from.y) * t << "\n";
    }
}

class TweezerReplay : public ReplayTest {
  protected:
    /// Writes a replay that drags the tweezer over every eyebrow hair, from a dump of the scene.
    fs::path WriteTweezerReplay() {
        const fs::path dump = dir_ / "spa.json";
        const RunResult r = Henna("--headless --scene GirlSpa --seconds 1 --data-dir " +
                                  Folder("dumpdata").string() + " --dump " + dump.string());
        EXPECT_EQ(r.exit, 0) << r.err;
        const J scene = J::parse(ReadText(dump));
        EXPECT_EQ(scene["scene"], "GirlSpa");
        Point grip;
        std::vector<Point> hairs;
        bool tweezerSeen = false;
        for (const auto& o : scene["objects"]) {
            const std::string path = o["path"];
            if (path.ends_with("/Tweezer") && o["activeInHierarchy"] == true) {
                grip = GripOf(o);
                tweezerSeen = true;
            }
            if (o["tag"] == "EyeBrow" && o["activeInHierarchy"] == true)
                hairs.push_back(CenterOf(o));
        }
        EXPECT_TRUE(tweezerSeen) << "no active tweezer in the dump";
        EXPECT_FALSE(hairs.empty()) << "no eyebrow hairs in the dump";
        // Left brow from the outside in, then the right brow from the inside out.
        std::sort(hairs.begin(), hairs.end(), [](Point a, Point b) { return a.x < b.x; });

        std::ostringstream text;
        text << "henna-record v1 scene=GirlSpa seed=1\n"
             << "# the tweezer across the eyebrow hairs, points from a --dump of the scene\n";
        int frame = 30;
        text << frame << " down " << grip.x << " " << grip.y << "\n";
        Point at = grip;
        for (Point hair : hairs) {
            MoveLines(text, frame, at, hair, 12);
            at = hair;
        }
        text << ++frame << " up " << at.x << " " << at.y << "\n";
        const fs::path file = dir_ / "tweezer.txt";
        WriteText(file, text.str());
        return file;
    }
};

TEST_F(TweezerReplay, PlaysTheTreatmentAndPaysTheBonus) {
    const fs::path replay = WriteTweezerReplay();
    const fs::path data = Folder("data");
    const fs::path dump = dir_ / "after.json";
    const RunResult r = Henna("--headless --data-dir " + data.string() + " --replay " +
                              replay.string() + " --dump " + dump.string());
    ASSERT_EQ(r.exit, 0) << r.err;
    const J save = J::parse(ReadText(data / "SavedGame.json"));
    EXPECT_EQ(save["Coins"], 300) << ReadText(data / "SavedGame.json");
    // The dump at the end of the replay shows the treatment done: the tweezer is put away.
    const J after = J::parse(ReadText(dump));
    for (const auto& o : after["objects"])
        if (o["path"].get<std::string>().ends_with("/Tweezer")) {
            EXPECT_EQ(o["activeSelf"], false);
        }
}

TEST_F(TweezerReplay, TwoReplaysFromTheSameStartGiveTheSameFilesAndLog) {
    const fs::path replay = WriteTweezerReplay();
    const fs::path start = Folder("start");
    {
        // Not a first start: the save file and preferences of an earlier run are there.
        const RunResult r =
            Henna("--headless --scene GirlSpa --seconds 0.5 --data-dir " + start.string());
        ASSERT_EQ(r.exit, 0) << r.err;
    }
    const fs::path data = dir_ / "data";
    std::vector<std::map<std::string, std::string>> files;
    std::vector<std::string> logs;
    for (int i = 0; i < 2; ++i) {
        CopyFolder(start, data);  // the same folder name: the log names it
        const RunResult r =
            Henna("--headless --data-dir " + data.string() + " --replay " + replay.string());
        ASSERT_EQ(r.exit, 0) << r.err;
        files.push_back(FolderContents(data));
        logs.push_back(r.err);
    }
    EXPECT_EQ(files[0], files[1]);
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_TRUE(files[0].contains("SavedGame.json"));
}

// ---- the bot's whole story, recorded and replayed -------------------------

TEST_F(ReplayTest, ARecordedBotStoryReplaysToTheSameSaveFile) {
    const fs::path start = Folder("start");  // a first start: an empty data folder
    const fs::path recorded = dir_ / "recorded", replayed = dir_ / "replayed";
    const fs::path record = dir_ / "story.txt";
    CopyFolder(start, recorded);
    const RunResult bot = Henna("--headless --autoplay --data-dir " + recorded.string() +
                                " --record " + record.string());
    ASSERT_EQ(bot.exit, 0) << bot.out << bot.err;
    ASSERT_NE(bot.out.find("autoplay: finished"), std::string::npos) << bot.out;
    const std::string header = ReadText(record).substr(0, ReadText(record).find('\n'));
    EXPECT_TRUE(header.starts_with("henna-record v1 scene=")) << header;

    std::vector<std::string> logs;
    for (int i = 0; i < 2; ++i) {
        CopyFolder(start, replayed);
        const RunResult r =
            Henna("--headless --data-dir " + replayed.string() + " --replay " + record.string());
        ASSERT_EQ(r.exit, 0) << r.err;
        EXPECT_EQ(FolderContents(replayed), FolderContents(recorded)) << "replay " << i + 1;
        logs.push_back(r.err);
    }
    EXPECT_EQ(logs[0], logs[1]);
    const J save = J::parse(ReadText(replayed / "SavedGame.json"));
    EXPECT_GT(save["Coins"].get<int>(), 0);
}

}  // namespace
}  // namespace henna
