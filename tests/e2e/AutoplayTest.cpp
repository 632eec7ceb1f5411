// End to end: `henna --headless --autoplay` plays the whole story on a fresh data folder, and
// again on the same folder. Its lines are checked against each other, against the scenes'
// bonuses and against the save file it leaves behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// ---- what the bot printed ---------------------------------------------------------

struct Purchase {
    std::string scene, category;
    int index = -1;
    int price = 0;
};

struct BotLines {
    std::vector<std::pair<std::string, int>> done;  // scene left, coins then
    std::vector<Purchase> bought;
    std::map<std::string, int> boughtIn;  // scene -> coins spent there
    std::optional<int> finished;
    std::vector<std::pair<int, std::string>> daily;  // daily rewards claimed: amount, unit
    std::map<std::string, int> dailyIn;              // scene -> coins the daily reward paid there
    std::vector<std::string> unknown;
};

BotLines Parse(const std::string& out) {
    static const std::regex doneLine(R"(autoplay: (\w+) done, coins=(-?\d+))");
    static const std::regex boughtLine(R"(autoplay: bought (\w+)/(\w+)/(\d+) for (\d+))");
    static const std::regex finishedLine(R"(autoplay: finished, coins=(-?\d+))");
    static const std::regex dailyLine(R"(autoplay: daily reward (\d+) (\w+))");
    BotLines lines;
    int pendingDaily = 0;  // paid in the scene whose "done" line comes next
    std::istringstream in(out);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, doneLine)) {
            lines.done.emplace_back(m[1], std::stoi(m[2]));
            lines.dailyIn[m[1]] += std::exchange(pendingDaily, 0);
        } else if (std::regex_match(line, m, dailyLine)) {
            lines.daily.emplace_back(std::stoi(m[1]), m[2]);
            if (m[2] == "Coins") pendingDaily += std::stoi(m[1]);
        } else if (std::regex_match(line, m, boughtLine)) {
            lines.bought.push_back({m[1], m[2], std::stoi(m[3]), std::stoi(m[4])});
            lines.boughtIn[m[1]] += std::stoi(m[4]);
        } else if (std::regex_match(line, m, finishedLine)) {
            lines.finished = std::stoi(m[1]);
        } else {
            lines.unknown.push_back(line);
        }
    }
    return lines;
}

// ---- the shipped catalogues ---------------------------------------------------------

// One dress-up category: where its catalogue is configured and where its lock list is stored.
struct CategoryRow {
    const char* scene;
    const char* elements;  // the controller's elements record
    const char* scroller;  // its member naming the list's object
    const char* category;  // as the bot's purchase line names it
    const char* props;     // record member holding the stored lists
    const char* stored;
};

constexpr CategoryRow kCategories[] = {
    {"GirlMakeup", "makeupElements", "hairsScroller", "Hairs", "girlMakeupProps", "hairsUnlocked"},
    {"GirlMakeup", "makeupElements", "shadeScroller", "EyeShade", "girlMakeupProps",
     "eyeShadesUnlocked"},
    {"GirlMakeup", "makeupElements", "lashScroller", "EyeLash", "girlMakeupProps",
     "eyeLashesUnloched"},
    {"GirlMakeup", "makeupElements", "blashScroller", "FaceBlash", "girlMakeupProps",
     "blashUnlocked"},
    {"GirlMakeup", "makeupElements", "lipstickScroller", "LipStick", "girlMakeupProps",
     "lipStickUnlocked"},
    {"GirlJewelry", "jewelryElements", "bindiScroller", "Bindi", "girlJewelryProps",
     "bindiUnlocked"},
    {"GirlJewelry", "jewelryElements", "earringsScroller", "Earrings", "girlJewelryProps",
     "earringsUnlocked"},
    {"GirlJewelry", "jewelryElements", "nosepinScroller", "NosePin", "girlJewelryProps",
     "nosePinUnloched"},
    {"GirlJewelry", "jewelryElements", "necklessScroller", "NeckLess", "girlJewelryProps",
     "necklessUnlocked"},
    {"GirlDressing", "dressingElements", "dressScroller", "Dress", "girlDressingProps",
     "dressUnlocked"},
    {"GirlDressing", "dressingElements", "veilScroller", "Veil", "girlDressingProps",
     "veilUnlocked"},
    {"GirlDressing", "dressingElements", "purseScroller", "Purse", "girlDressingProps",
     "purseUnlocked"},
    {"GirlDressing", "dressingElements", "malaScroller", "Mala", "girlDressingProps",
     "malaUnlocked"},
    {"GirlDressing", "dressingElements", "mangalsutarScroller", "Mangalsutar", "girlDressingProps",
     "mangalsutarUnlocked"},
    {"GirlDressing", "dressingElements", "mehndiScroller", "Mehndi", "girlDressingProps",
     "mehndiUnlocked"},
    {"GirlDressing", "dressingElements", "bangelScroller", "Bangel", "girlDressingProps",
     "bangelUnloched"},
    {"BoyDressing", "dressingElements", "dressScroller", "Dress", "boyDressingProps",
     "dressUnlocked"},
};

struct CatalogueItem {
    bool isLocked = false;
    bool videoUnlock = false;
    bool coinsUnlock = false;
};

const J* FindObject(const J& objects, const std::string& path) {
    const std::size_t slash = path.find('/', 1);
    const std::string head = path.substr(1, slash == std::string::npos ? path.size() : slash - 1);
    for (const J& o : objects) {
        if (o.value("name", "") != head) continue;
        if (slash == std::string::npos) return &o;
        if (o.contains("children")) return FindObject(o["children"], path.substr(slash));
    }
    return nullptr;
}

const J* FindComponent(const J& object, const std::string& type) {
    if (!object.contains("components")) return nullptr;
    for (const J& c : object["components"])
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// The catalogue of a category as the shipped scene configures it.
std::vector<CatalogueItem> Catalogue(const CategoryRow& row) {
    const fs::path file =
        fs::path(HENNA_SOURCE_DIR) / "assets/scenes" / (std::string(row.scene) + ".json");
    const J scene = J::parse(ReadText(file));
    std::vector<CatalogueItem> items;
    for (const J& root : scene["objects"]) {
        const J* controller = FindComponent(root, row.scene);
        if (!controller) continue;
        const std::string path = (*controller)[row.elements][row.scroller];
        const J* scroller = FindObject(scene["objects"], path);
        const J* list = scroller ? FindComponent(*scroller, "ItemList") : nullptr;
        if (!list) break;
        for (const J& v : (*list)["itemValues"])
            items.push_back({v.value("isLocked", false), v.value("videoUnlock", false),
                             v.value("coinsUnlock", false)});
    }
    return items;
}

// What each story scene adds to the coins when the bot plays it (purchases not counted): the
// task bonuses, the dress-up completion bonuses (the makeup's paid by Next) and the jewelry
// scene's 500-coin video.
const std::map<std::string, int> kSceneGain = {
    {"GirlSpa", 7 * 300},   {"BoySpa", 3 * 200},   {"GirlMehndi", 2 * 200},
    {"BoyMehndi", 2 * 200}, {"GirlMakeup", 500},   {"GirlJewelry", 1000 + 500},
    {"GirlDressing", 2000}, {"BoyDressing", 1000}, {"Wedding", 0},
};

const std::vector<std::string> kChain = {
    "Consent",   "MySplashScreen", "MyMainMenu",  "GirlSpa",      "BoySpa",      "GirlMehndi",
    "BoyMehndi", "GirlMakeup",     "GirlJewelry", "GirlDressing", "BoyDressing", "Wedding"};

// ---- the runs -----------------------------------------------------------------------

class AutoplayTest : public ::testing::Test {
  protected:
    AutoplayTest() { fs::create_directories(dataDir()); }

    [[nodiscard]] fs::path dataDir() const { return dir_ / "data"; }

    RunResult Autoplay() { return Henna("--autoplay", dataDir()); }

    /// Runs `henna --headless` with `args` on the data folder `data`.
    RunResult Henna(const std::string& args, const fs::path& data) {
        return RunHenna("--headless " + args + " --data-dir '" + data.string() + "'", dir_);
    }

    [[nodiscard]] J SaveFile() const { return J::parse(ReadText(dataDir() / "SavedGame.json")); }

    // The chain was played in order and every scene's coins are the coins before it plus its
    // gain minus what was bought there. Returns the coins at the end.
    static int CheckChainAndCoins(const BotLines& lines, int startCoins) {
        std::vector<std::string> scenes;
        for (const auto& [scene, coins] : lines.done)
            scenes.push_back(scene);
        EXPECT_EQ(scenes, kChain);
        int coins = startCoins;
        for (const auto& [scene, shown] : lines.done) {
            if (scene == "Consent") continue;  // the record is not loaded yet in that scene
            const auto gain = kSceneGain.find(scene);
            const int spent = lines.boughtIn.count(scene) ? lines.boughtIn.at(scene) : 0;
            const int daily = lines.dailyIn.count(scene) ? lines.dailyIn.at(scene) : 0;
            coins += (gain == kSceneGain.end() ? 0 : gain->second) - spent + daily;
            EXPECT_EQ(shown, coins) << "coins when leaving " << scene;
            coins = shown;
        }
        EXPECT_EQ(lines.finished, coins);
        return coins;
    }

    testing::ScratchFolder scratch_{"autoplay"};
    fs::path dir_ = scratch_.path();
};

// Every stored lock list is as long as its catalogue, and differs from the configured locks only
// where the bot bought an item or had a rewarded video unlock one (in the makeup scene).
// Counts in `videoUnlocked` the items videos unlocked.
void CheckLockLists(const J& save, const std::vector<Purchase>& bought, int& videoUnlocked) {
    videoUnlocked = 0;
    for (const CategoryRow& row : kCategories) {
        SCOPED_TRACE(std::string(row.scene) + "/" + row.category);
        const std::vector<CatalogueItem> catalogue = Catalogue(row);
        ASSERT_FALSE(catalogue.empty());
        const J& stored = save[row.props][row.stored];
        ASSERT_EQ(stored.size(), catalogue.size());
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const bool wasBought =
                std::any_of(bought.begin(), bought.end(), [&](const Purchase& p) {
                    return p.scene == row.scene && p.category == row.category &&
                           p.index == static_cast<int>(i);
                });
            if (wasBought) {
                EXPECT_TRUE(catalogue[i].isLocked && catalogue[i].coinsUnlock);
                EXPECT_FALSE(stored[i].get<bool>()) << "bought item " << i << " stored locked";
            } else if (catalogue[i].isLocked && !stored[i].get<bool>()) {
                EXPECT_EQ(std::string(row.scene), "GirlMakeup") << "item " << i;
                EXPECT_TRUE(catalogue[i].videoUnlock) << "item " << i;
                ++videoUnlocked;
            } else {
                EXPECT_EQ(stored[i].get<bool>(), catalogue[i].isLocked) << "item " << i;
            }
        }
    }
}

// Makeup items a rewarded video unlocks, as configured.
int VideoLockedMakeupItems() {
    int n = 0;
    for (const CategoryRow& row : kCategories) {
        if (std::string(row.scene) != "GirlMakeup") continue;
        for (const CatalogueItem& item : Catalogue(row))
            n += item.isLocked && item.videoUnlock;
    }
    return n;
}

TEST_F(AutoplayTest, PlaysTheWholeStoryTwiceOnOneDataFolder) {
    // ---- first run: a fresh folder -----------------------------------------------------
    const RunResult first = Autoplay();
    ASSERT_EQ(first.exit, 0) << first.out << first.err;
    const BotLines one = Parse(first.out);
    EXPECT_TRUE(one.unknown.empty()) << first.out;
    EXPECT_NE(first.err.find("autoplay: pressing Yes on the consent dialog"), std::string::npos);
    ASSERT_EQ(one.bought.size(), 1u) << first.out;
    EXPECT_EQ(one.bought[0].scene, "GirlDressing");
    // A fresh folder: the menu's daily reward window opens by itself and day 1 is claimed.
    ASSERT_EQ(one.daily.size(), 1u) << first.out;
    EXPECT_EQ(one.daily[0], (std::pair<int, std::string>{50, "Coins"}));
    EXPECT_EQ(one.dailyIn.count("MyMainMenu") ? one.dailyIn.at("MyMainMenu") : 0, 50);
    const int afterOne = CheckChainAndCoins(one, 0);
    EXPECT_GT(afterOne, 0);

    J save = SaveFile();
    EXPECT_EQ(save["Coins"].get<int>(), afterOne);
    int videoUnlocked = 0;
    CheckLockLists(save, one.bought, videoUnlocked);
    EXPECT_EQ(videoUnlocked, 1) << "one video-locked makeup item unlocked";
    ASSERT_TRUE(fs::exists(dataDir() / "prefs.json")) << "the consent answer was not stored";
    EXPECT_EQ(J::parse(ReadText(dataDir() / "prefs.json"))["IsFirstTime"].get<int>(), 1);

    // ---- second run: past the consent dialog, on from the saved coins -----------------------
    const RunResult second = Autoplay();
    ASSERT_EQ(second.exit, 0) << second.out << second.err;
    const BotLines two = Parse(second.out);
    EXPECT_TRUE(two.unknown.empty()) << second.out;
    EXPECT_EQ(second.err.find("consent dialog"), std::string::npos) << "the dialog came again";
    // The same day (headless runs all start at the same date): nothing more to claim.
    EXPECT_TRUE(two.daily.empty()) << second.out;
    const int afterTwo = CheckChainAndCoins(two, afterOne);

    save = SaveFile();
    EXPECT_EQ(save["Coins"].get<int>(), afterTwo);
    std::vector<Purchase> bought = one.bought;
    bought.insert(bought.end(), two.bought.begin(), two.bought.end());
    CheckLockLists(save, bought, videoUnlocked);
    EXPECT_EQ(videoUnlocked, std::min(2, VideoLockedMakeupItems())) << "one more in this run";
}

// Started in the makeup scene there is no ad service: the bot plays on without the videos, and
// every dress-up catalogue ends up stored at its full length.
TEST_F(AutoplayTest, StartedInTheMakeupSceneItPlaysTheDressUpScenesToTheEnd) {
    const RunResult run = Henna("--autoplay --scene GirlMakeup", dataDir());
    ASSERT_EQ(run.exit, 0) << run.out << run.err;
    EXPECT_NE(run.err.find("no ad service in this run"), std::string::npos);
    const BotLines lines = Parse(run.out);
    int videoUnlocked = 0;
    CheckLockLists(SaveFile(), lines.bought, videoUnlocked);
    EXPECT_EQ(videoUnlocked, 0);
}

// The bot acts only through the pointer: its recorded input, replayed without it on a fresh
// folder, plays the same story to the same save file.
TEST_F(AutoplayTest, ItsPointerInputAloneReplaysTheSameRun) {
    const fs::path record = dir_ / "bot.rec";
    const RunResult played = Henna("--autoplay --record '" + record.string() + "'", dataDir());
    ASSERT_EQ(played.exit, 0) << played.out << played.err;

    const fs::path replayData = dir_ / "replay";
    fs::create_directories(replayData);
    const RunResult replayed = Henna("--replay '" + record.string() + "'", replayData);
    ASSERT_EQ(replayed.exit, 0) << replayed.err;
    EXPECT_TRUE(replayed.out.empty()) << "no bot in the replay";
    EXPECT_EQ(ReadText(replayData / "SavedGame.json"), ReadText(dataDir() / "SavedGame.json"));
}

}  // namespace
}  // namespace henna
