// The real game window on a virtual screen (Xvfb), played with xdotool like a player: the
// mouse reaches buttons, scroll views and tools, Escape closes the top dialog, and the bride's
// spa pays its bonus once the tweezer has plucked every eyebrow hair.
//
// Where to click comes from the game itself: each scene is loaded headless with a data folder
// like the window's run has and the objects' canvas positions are read there; the window is
// 540 x 960, so canvas points are window pixels. Nothing waits for the window by the clock:
// a test waits for what its input does to show (in the game's log or its data folder).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include <nlohmann/json.hpp>

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Background.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/story/Drag.h"
#include "sdk/daily_rewards/RoundTripTime.h"
#include "tests/e2e/WindowDriver.h"
#include "tests/support/HennaRun.h"
#include "tests/support/TempAssets.h"

namespace fs = std::filesystem;

namespace henna::e2e {
namespace {

const fs::path kAssets = fs::path(HENNA_SOURCE_DIR) / "assets";
constexpr Vec2 kWindow{540, 960};
// Scenes reveal and slide things in when they start; the headless copies act once that is
// over. The window is never waited for by the clock: each press is repeated until what it
// does shows (ClickUntilTheNextScene).
constexpr double kSettle = 1.5;
// A press that shows nothing by then is made again.
constexpr double kPressAgainSeconds = 3.0;
// However loaded the machine, a scene answers its presses well within this.
constexpr double kPressDeadlineSeconds = 90.0;

void Sleep(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The active button named or labelled `label` (any case), if there is one.
GameObject* ButtonLabelled(World& world, const std::string& label) {
    GameObject* found = nullptr;
    world.ForEachObject(
        [&](GameObject& o) {
            const Button* b = o.GetComponent<Button>();
            if (found || !b || !b->isActiveAndEnabled()) return;
            bool match = Lower(o.name()) == Lower(label);
            std::vector<Text*> texts;
            o.GetComponentsInChildren<Text>(texts);
            for (const Text* t : texts)
                match = match || Lower(t->text) == Lower(label);
            if (match) found = &o;
        },
        false);
    return found;
}

// True when a press at `point` reaches no button: pressing there again does nothing.
bool NothingPressableAt(World& world, Vec2 point) {
    for (GameObject* o = world.pointer().HitTest(point); o; o = o->parent()) {
        const Button* b = o->GetComponent<Button>();
        if (b && b->isActiveAndEnabled()) return false;
    }
    return true;
}

int CoinsIn(const fs::path& saveFile) {
    // A headless world of this test writes through the file worker: its saves land first.
    Background::Finish();
    std::ifstream in(saveFile);
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.contains("Coins")) return -1;
    return json["Coins"].get<int>();
}

// The coins in `saveFile` once they reach `expected`, or what they are when `seconds` have
// passed: the game saves a little after the press that earned them.
int CoinsOnceThey(const fs::path& saveFile, int expected, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int coins = CoinsIn(saveFile);
    while (coins != expected && std::chrono::steady_clock::now() < giveUp) {
        Sleep(0.1);
        coins = CoinsIn(saveFile);
    }
    return coins;
}

// The coins in `saveFile` once there is one, or -1 when none came within `seconds`.
int CoinsOnceSaved(const fs::path& saveFile, double seconds) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    int coins = CoinsIn(saveFile);
    while (coins < 0 && std::chrono::steady_clock::now() < giveUp) {
        Sleep(0.1);
        coins = CoinsIn(saveFile);
    }
    return coins;
}

class WindowPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        if (auto why = WindowDrivingUnavailable()) GTEST_SKIP() << "window test skipped: " << *why;
        screen = std::make_unique<VirtualScreen>();
        ASSERT_FALSE(screen->display().empty()) << "Xvfb did not start";
        data = fs::temp_directory_path() / ("henna-window-data-" + std::to_string(::getpid()));
        fs::remove_all(data);
    }
    void TearDown() override { fs::remove_all(data); }

    // Starts the game and waits for its window; checks it is the reference size.
    std::unique_ptr<GameWindow> Start(const std::vector<std::string>& args) {
        auto game = std::make_unique<GameWindow>(*screen, args);
        EXPECT_TRUE(game->WaitForWindow(30)) << game->Log();
        EXPECT_EQ(game->WindowSize(), kWindow)
            << "canvas points are window pixels only at 540 x 960";
        return game;
    }

    std::unique_ptr<VirtualScreen> screen;
    fs::path data;
};

// A scene made of engine parts only. Each check shows a picture that does not exist when it
// works, and the renderer reports a missing picture the first time it draws one: the log
// says what the window did.
constexpr const char* kProbeScene = R"({"objects": [
 {"name": "Canvas", "position": [270, 480], "size": [540, 960],
  "components": [{"type": "Image", "color": "#ffeeddff"}],
  "children": [
   {"name": "Show", "position": [-135, -280], "size": [200, 100],
    "components": [{"type": "Image", "color": "#cc3355ff", "raycastTarget": true},
                   {"type": "Button", "onClick": [{"target": "/Canvas/Shown",
                     "component": "GameObject", "method": "SetActive", "arg": true}]}]},
   {"name": "Shown", "active": false, "position": [135, -280], "size": [100, 100],
    "components": [{"type": "Image", "sprite": "probe_clicked"}]},
   {"name": "View", "position": [0, 120], "size": [200, 100],
    "components": [{"type": "Image", "color": "#3355ccff", "raycastTarget": true},
                   {"type": "ScrollRect", "horizontal": true}],
    "children": [
     {"name": "Content", "position": [0, 0], "size": [1000, 100],
      "components": [{"type": "Image", "color": "#ffffff00", "raycastTarget": true}],
      "children": [{"name": "Far", "position": [400, 0], "size": [80, 80],
                    "components": [{"type": "Image", "sprite": "probe_scrolled"}]}]}]},
   {"name": "Dialog", "tag": "Dialog", "position": [0, 330], "size": [300, 150],
    "components": [{"type": "Image", "color": "#55aa55ff"}],
    "children": [{"name": "Close", "tag": "DialogClose", "position": [100, 0], "size": [60, 60],
                  "components": [{"type": "Image", "color": "#222222ff", "raycastTarget": true},
                                 {"type": "Button", "onClick": [{"target": "/Canvas/Escaped",
                                   "component": "GameObject", "method": "SetActive",
                                   "arg": true}]}]}]},
   {"name": "Escaped", "active": false, "position": [0, -100], "size": [60, 60],
    "components": [{"type": "Image", "sprite": "probe_escaped"}]}]}]})";

TEST_F(WindowPlay, ClicksDragsAndEscapeReachTheGame) {
    henna::testing::TempAssets assets;
    assets.Scene("Probe", kProbeScene);
    auto game =
        Start({"--assets", assets.dir().string(), "--scene", "Probe", "--data-dir", data.string()});
    ASSERT_TRUE(game->WaitForLog("Scene loaded: Probe", 30)) << game->Log();
    EXPECT_EQ(game->Log().find("probe_"), std::string::npos) << "nothing shown before input";

    // Each picture shows in a frame drawn after its input: the ones not asked for yet must not
    // have shown in the frames before.
    ASSERT_TRUE(game->Click({135, 200}));
    EXPECT_TRUE(game->WaitForLog("'probe_clicked'", 60)) << "the click reached the button\n"
                                                         << game->Log();
    EXPECT_EQ(game->Log().find("'probe_scrolled'"), std::string::npos) << game->Log();
    EXPECT_EQ(game->Log().find("'probe_escaped'"), std::string::npos) << game->Log();
    ASSERT_TRUE(game->Drag({{350, 600}, {0, 600}}));
    EXPECT_TRUE(game->WaitForLog("'probe_scrolled'", 60)) << "the drag scrolled the list\n"
                                                          << game->Log();
    EXPECT_EQ(game->Log().find("'probe_escaped'"), std::string::npos) << game->Log();
    ASSERT_TRUE(game->Key("Escape"));
    EXPECT_TRUE(game->WaitForLog("'probe_escaped'", 60))
        << "Escape used the dialog's close button\n"
        << game->Log();
    EXPECT_EQ(game->Close(), 0) << game->Log();
}

// A link the game opens (here a button of the kind the consent and promotion scenes use)
// reaches the desktop's opener; a stand-in xdg-open first on the PATH writes down what it got.
TEST_F(WindowPlay, ALinkGoesToTheDesktopsOpener) {
    constexpr const char* kLinkScene = R"({"objects": [
     {"name": "Canvas", "position": [270, 480], "size": [540, 960],
      "components": [{"type": "Image", "color": "#ffeeddff"}],
      "children": [
       {"name": "Link", "position": [0, 0], "size": [300, 200],
        "components": [{"type": "Image", "color": "#cc3355ff", "raycastTarget": true},
                       {"type": "GameLinks", "gameLink": "https://example.org/henna"},
                       {"type": "Button", "onClick": [{"target": "/Canvas/Link",
                         "component": "GameLinks", "method": "OpenLink"}]}]}]}]})";
    henna::testing::TempAssets assets;
    assets.Scene("Links", kLinkScene);
    const fs::path bin = assets.dir() / "bin";
    const fs::path opened = assets.dir() / "opened.txt";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open")
        << "#!/bin/sh\necho \"$1\" > '" << opened.string() << ".part' && mv '" << opened.string()
        << ".part' '" << opened.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
    auto game =
        Start({"--assets", assets.dir().string(), "--scene", "Links", "--data-dir", data.string()});
    ::setenv("PATH", path.c_str(), 1);
    ASSERT_TRUE(game->WaitForLog("Scene loaded: Links", 30)) << game->Log();
    // Pressed again now and then until it shows, in case the window took the first press
    // before it was ready.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int polls = 0; !fs::exists(opened) && std::chrono::steady_clock::now() < giveUp; ++polls) {
        if (polls % 40 == 0) {
            ASSERT_TRUE(game->Click({270, 480}));
        }
        Sleep(0.05);
    }
    EXPECT_TRUE(fs::exists(opened)) << game->Log();
    EXPECT_EQ(henna::testing::ReadText(opened), "https://example.org/henna\n");
    EXPECT_EQ(game->Close(), 0) << game->Log();
}

TEST_F(WindowPlay, TheDiagnosticsOverlayShowsInTheWindowAndNeverInScreenshots) {
    henna::testing::TempAssets assets;
    assets.Scene("Probe", kProbeScene);
    const fs::path shots = data / "shots";
    auto game = Start({"--fps", "--screenshots", shots.string(), "--assets", assets.dir().string(),
                       "--scene", "Probe", "--data-dir", data.string()});
    ASSERT_TRUE(game->WaitForLog("Diagnostics overlay on", 30)) << game->Log();
    ASSERT_TRUE(game->WaitForLog("Screenshot ", 30)) << game->Log();
    ASSERT_TRUE(game->Key("F3"));
    EXPECT_TRUE(game->WaitForLog("Diagnostics overlay off", 10)) << "F3 hides it\n" << game->Log();
    EXPECT_EQ(game->Close(), 0) << game->Log();

    // The overlay's corner of the picture shows the scene's own colour (#ffeedd).
    SDL_Surface* picture = IMG_Load((shots / "Probe.png").string().c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(picture);
    ASSERT_NE(rgba, nullptr);
    for (const auto& [x, y] : {std::pair{4, 4}, std::pair{200, 30}, std::pair{40, 60}}) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        const uint8_t* px = row + 4 * x;
        EXPECT_EQ(px[0], 0xff) << x << "," << y;
        EXPECT_EQ(px[1], 0xee) << x << "," << y;
        EXPECT_EQ(px[2], 0xdd) << x << "," << y;
    }
    SDL_FreeSurface(rgba);
}

// What a player presses in each scene of the start to get towards the bride's spa. Each
// press leads to another scene, which is how the window shows that it was taken.
const std::map<std::string, std::string> kPathToTheSpa = {{"Consent", "Yes"},
                                                          {"MyMainMenu", "Play"}};

// Today's daily reward taken already, so the menu opens no reward window: closing it leaves
// a button under the pointer (Wedding Guard under its OK), and a press made again there, as
// ClickUntilTheNextScene makes them, would not be harmless.
void ClaimTodaysReward(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    const nlohmann::json prefs = {
        {"LastReward", 1},
        {"LastRewardTime", sdk::FormatRoundTripTime(std::chrono::system_clock::now())}};
    henna::testing::WriteText(dataDir / "prefs.json", prefs.dump(2));
}

// Clicks `point` until the game's log shows a scene loaded after `logFrom`: again whenever
// nothing has shown for a while, since a window slow to show its buttons may take the first
// click before they are there. True once it shows.
bool ClickUntilTheNextScene(GameWindow& game, Vec2 point, std::size_t logFrom) {
    const auto giveUp =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(kPressDeadlineSeconds);
    while (std::chrono::steady_clock::now() < giveUp && game.Running()) {
        if (!game.Click(point)) return false;
        if (game.WaitForLog("Scene loaded: ", kPressAgainSeconds, logFrom)) return true;
    }
    return game.WaitForLog("Scene loaded: ", 0, logFrom).has_value();
}

// Where the tweezer is picked up and the way it is dragged so that its collider passes over
// every eyebrow hair, read from the spa scene run headless.
struct TweezerPlan {
    Vec2 grip;
    std::vector<Vec2> path;
    int hairs = 0;
};

TweezerPlan PlanTweezer(TestWorld& tw) {
    TweezerPlan plan;
    GameObject* tweezer = nullptr;
    std::vector<Vec2> hairs;
    tw.world().ForEachObject(
        [&](GameObject& o) {
            if (o.CompareTag("Tweezer") && !tweezer) tweezer = &o;
            if (o.CompareTag("EyeBrow")) hairs.push_back(o.transform().position().xy());
        },
        false);
    if (!tweezer) return plan;
    plan.grip = tweezer->transform().position().xy();
    // The tweezer is taken up by its tip, so the finger goes onto each hair itself; a tool that
    // keeps its grip instead leads the finger by a fixed offset.
    Vec2 lead{};
    const auto* drag = tweezer->GetComponent<game::Drag>();
    if (const auto* collider = tweezer->GetComponent<BoxCollider2D>();
        collider && !(drag && drag->holdByTip))
        lead = collider->worldRect().center - plan.grip;
    std::sort(hairs.begin(), hairs.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    plan.path.push_back(plan.grip);
    for (const Vec2 hair : hairs)
        plan.path.push_back(hair - lead);
    plan.hairs = static_cast<int>(hairs.size());
    return plan;
}

TEST_F(WindowPlay, TheTweezerPlucksEveryEyebrowHairForTheBonus) {
    if (!fs::exists(kAssets / "scenes" / "GirlSpa.json"))
        GTEST_SKIP() << "the bride's spa scene is not shipped";
    game::RegisterGameComponents();

    // First the same drag headless: the plan itself must earn the bonus.
    TweezerPlan plan;
    {
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene("GirlSpa"));
        tw.StepSeconds(kSettle);
        plan = PlanTweezer(tw);
        ASSERT_GT(plan.hairs, 0) << "no eyebrow hairs in the spa";
        const int before = CoinsIn(tw.dataDir() / "SavedGame.json");
        tw.Press(plan.grip);
        for (std::size_t i = 1; i < plan.path.size(); ++i)
            tw.DragTo(plan.path[i], 12);
        tw.Release();
        tw.StepSeconds(1.0);
        ASSERT_EQ(CoinsIn(tw.dataDir() / "SavedGame.json"), before + 300)
            << "the planned drag does not finish the tweezer task headless";
    }

    ClaimTodaysReward(data);
    auto game = Start({"--data-dir", data.string()});
    std::size_t seen = 0;
    std::string scene;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (scene != "GirlSpa") {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << game->Log();
        const auto at = game->WaitForLog("Scene loaded: ", 60, seen);
        ASSERT_TRUE(at) << "stuck after " << scene << "\n" << game->Log();
        const std::string log = game->Log();
        scene = log.substr(*at, log.find('\n', *at) - *at);
        seen = *at;
        const auto press = kPathToTheSpa.find(scene);
        if (press == kPathToTheSpa.end()) continue;
        // The same scene headless, on a folder like the game's, follows the press.
        henna::testing::ScratchFolder twinData("window-twin");
        ClaimTodaysReward(twinData.path());
        TestWorldOptions options;
        options.dataDir = twinData.path();
        TestWorld headless(options);
        ASSERT_TRUE(headless.LoadScene(scene));
        GameObject* button = ButtonLabelled(headless.world(), press->second);
        for (int frame = 0; !button && frame < 600; ++frame) {
            headless.Step();
            button = ButtonLabelled(headless.world(), press->second);
        }
        ASSERT_TRUE(button) << "no \"" << press->second << "\" button in " << scene;
        ASSERT_TRUE(headless.WaitUntilTappable(button)) << press->second << " in " << scene;
        const Vec2 point = button->transform().position().xy();
        const Ref<GameObject> pressed(button);
        headless.Tap(point);
        // A click made again in the window lands on this scene or the next: it may only reach
        // the same button or none.
        for (int frame = 0; frame < 120; ++frame) {
            GameObject* hit = headless.world().pointer().HitTest(point);
            while (hit && hit != pressed.get())
                hit = hit->parent();
            ASSERT_TRUE(hit || NothingPressableAt(headless.world(), point))
                << "a click again on " << scene << "'s \"" << press->second
                << "\" would reach another button " << frame << " frames after it";
            headless.Step();
        }
        ASSERT_NE(headless.world().scenes().activeScene(), scene) << "the press led nowhere";
        ASSERT_TRUE(ClickUntilTheNextScene(*game, point, seen))
            << "\"" << press->second << "\" in " << scene << " led nowhere\n"
            << game->Log();
    }

    // The scene's first frame creates the save file; a busy machine may take a while to it.
    // Its tools are in place from that frame on.
    const fs::path save = data / "SavedGame.json";
    const int before = CoinsOnceSaved(save, 60);
    ASSERT_GE(before, 0) << "no save file yet\n" << game->Log();
    ASSERT_TRUE(game->Drag(plan.path));
    EXPECT_EQ(CoinsOnceThey(save, before + 300, 60), before + 300) << game->Log();
    EXPECT_EQ(game->Close(), 0) << game->Log();
}

TEST_F(WindowPlay, ATapOnTheTweezerPlucksEveryHairByItselfForTheSameBonus) {
    game::RegisterGameComponents();
    TweezerPlan plan;
    {
        TestWorld tw;
        ASSERT_TRUE(tw.LoadScene("GirlSpa"));
        tw.StepSeconds(kSettle);
        plan = PlanTweezer(tw);
        ASSERT_GT(plan.hairs, 0) << "no eyebrow hairs in the spa";
    }
    auto game = Start({"--data-dir", data.string(), "--scene", "GirlSpa"});
    ASSERT_TRUE(game->WaitForLog("Scene loaded: GirlSpa", 60)) << game->Log();
    // The scene's first frame creates the save file; a busy machine may take a while to it.
    // Its tools are in place from that frame on.
    const fs::path save = data / "SavedGame.json";
    const int before = CoinsOnceSaved(save, 60);
    ASSERT_GE(before, 0) << "no save file yet\n" << game->Log();
    // A real click: press and release within a few milliseconds at one point.
    ASSERT_TRUE(game->Click(plan.grip));
    EXPECT_EQ(CoinsOnceThey(save, before + 300, 60), before + 300) << game->Log();
    EXPECT_EQ(game->Close(), 0) << game->Log();
}

TEST_F(WindowPlay, TheCameraSavesAPhotoOfTheWeddingFromTheWindow) {
    const fs::path photos = data / "photos";
    auto game =
        Start({"--data-dir", data.string(), "--scene", "Wedding", "--photos", photos.string()});
    ASSERT_TRUE(game->WaitForLog("Scene loaded: Wedding", 60)) << game->Log();
    // The final panel shows after 2 s of game time; the camera sits above its right end. A
    // click before the panel shows touches nothing, so it is clicked until the photo is saved.
    bool saved = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!saved && std::chrono::steady_clock::now() < giveUp) {
        ASSERT_TRUE(game->Click({450, 695}));
        saved = game->WaitForLog("Photo saved: " + photos.string(), 2).has_value();
    }
    ASSERT_TRUE(saved) << game->Log();
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(photos))
        files += entry.path().extension() == ".png" ? 1 : 0;
    EXPECT_GE(files, 1u);
    EXPECT_EQ(game->Close(), 0) << game->Log();
}

}  // namespace
}  // namespace henna::e2e
