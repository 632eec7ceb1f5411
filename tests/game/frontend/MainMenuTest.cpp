/*
 * Plays the main menu scene by tapping its buttons and checks what each one changes on screen, in
 * SaveData, in the save file and in the active scene. A fixture loads the scene and closes the
 * daily reward window before every test, so the menu is free to be tapped. The tests cover the
 * settings, the loading bar, starting or continuing a story, resetting progress and leaving the
 * game. Values changed directly in SaveData or GameManager reach the screen only after the menu is
 * told to refresh. The last test builds its own world, because quitting must be made unavailable
 * before the scene loads.
 */
#include <gtest/gtest.h>

#include "engine/input/DialogCloser.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Files.h"
#include "engine/services/Platform.h"
#include "engine/services/Prefs.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/StoryBookmark.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/frontend/ZNT_MainMenu.h"
#include "tests/support/DailyRewardWindow.h"

namespace henna::game {
namespace {

struct MainMenuTest : ::testing::Test {
    MainMenuTest() {
        RegisterGameComponents();
        // EXPECT is used because the ASSERT macros return from the function and cannot be used in
        // a constructor.
        EXPECT_TRUE(tw.LoadScene("MyMainMenu"));
        tw.Step();
        testing::CloseDailyRewardWindow(tw);
        // Belongs to the menu scene, so it must not be used after another scene has replaced that
        // one.
        menu = tw.Find("/Menu")->GetComponent<ZNT_MainMenu>();
    }
    // The path is relative to the settings panel. A missing object gives false just like a hidden
    // one, so each path expected to be hidden should also be expected visible somewhere.
    bool Visible(const char* path) {
        GameObject* o = tw.Find(std::string("/Canvas/SettingsPanel/Panel/") + path);
        return o && o->activeInHierarchy();
    }
    // Taps the object at the path below the canvas; it must be showing.
    void Press(const std::string& path) {
        GameObject* o = tw.Find("/Canvas/" + path);
        tw.WaitUntilTappable(o);  // the menu's buttons pop in
        // A failure ends Press only; the calling test goes on.
        ASSERT_TRUE(o && o->activeInHierarchy()) << path;
        tw.TapObject(o);
    }
    void PressSetting(const char* path) { Press(std::string("SettingsPanel/Panel/") + path); }
    void OpenSettings() { Press("MenuPanel/Settings"); }
    std::string SaveText() { return tw.ReadDataFile("SavedGame.json"); }
    TestWorld tw;
    ZNT_MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, CoinDisplayShowsZeroAsTripleZeroAndOtherBalancesPlainly) {
    auto* coins = tw.Find("/Canvas/MenuPanel/CoinDisplay/Coins")->GetComponent<Text>();
    EXPECT_EQ(coins->text, "000");
    SaveData::Instance().Coins = 7;
    // Changing the balance does not change the text by itself; InitializeUI reads it again.
    menu->InitializeUI();
    EXPECT_EQ(coins->text, "7");
}

// Every setting starts switched on. The first press must turn it off in memory, on the panel and
// in the file, and the second must turn it on again.
TEST_F(MainMenuTest, EachSettingFlipsItsMarkersAndIsSaved) {
    struct Case {
        const char* button;
        const char* on;
        const char* off;
        // A pointer to member lets one loop check a different SaveData field for each row.
        bool SaveData::*field;
    };
    const Case cases[] = {
        {"Sound", "Sound/On", "Sound/Off", &SaveData::isSound},
        {"Music", "Music/On", "Music/Off", &SaveData::isMusic},
        {"Vibration", "Vibration/On", "Vibration/Off", &SaveData::isVibration},
    };
    OpenSettings();
    for (const Case& c : cases) {
        EXPECT_TRUE(Visible(c.on)) << c.button;
        EXPECT_FALSE(Visible(c.off)) << c.button;
        PressSetting(c.button);
        EXPECT_FALSE(SaveData::Instance().*c.field) << c.button;
        EXPECT_FALSE(Visible(c.on)) << c.button;
        EXPECT_TRUE(Visible(c.off)) << c.button;
        // The button's name also makes up the key in the file: Sound gives "isSound": false. The
        // check depends on the single space after the colon.
        EXPECT_NE(SaveText().find(std::string("\"is") + c.button + "\": false"), std::string::npos)
            << c.button;
        PressSetting(c.button);
        EXPECT_TRUE(SaveData::Instance().*c.field) << c.button;
        EXPECT_NE(SaveText().find(std::string("\"is") + c.button + "\": true"), std::string::npos);
    }
}

TEST_F(MainMenuTest, ControlsChooseASideAndMusicFollowsItsSetting) {
    OpenSettings();
    // Left is pressed first because it changes the setting; the press on Right then has something
    // to change back.
    PressSetting("LeftControls");
    EXPECT_FALSE(SaveData::Instance().isRightControls);
    EXPECT_TRUE(Visible("LeftControls/On"));
    EXPECT_TRUE(Visible("RightControls/Off"));
    EXPECT_FALSE(Visible("RightControls/On"));
    PressSetting("RightControls");
    EXPECT_TRUE(SaveData::Instance().isRightControls);
    EXPECT_TRUE(Visible("RightControls/On"));

    auto* music = tw.Find("/Audio/Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->enabled());
    // The music has started once with the menu, which is the base for the count of 2 below.
    EXPECT_EQ(music->playCount(), 1);
    PressSetting("Music");
    EXPECT_FALSE(music->enabled());
    EXPECT_FALSE(music->isPlaying());
    PressSetting("Music");
    EXPECT_TRUE(music->enabled());
    EXPECT_EQ(music->playCount(), 2);  // switching on starts the music again
}

TEST_F(MainMenuTest, PlayFillsTheBarInTwoSecondsAndPressingAgainRestartsIt) {
    Press("MenuPanel/Play");
    auto* bar = tw.Find("/Canvas/LoadingPanel/BarBack/BarFill")->GetComponent<Image>();
    EXPECT_TRUE(tw.Find("/Canvas/LoadingPanel")->activeSelf());
    tw.StepSeconds(1.0);
    // One of the two seconds has passed, so the bar is half full. The tolerance of 0.02 is a
    // little over two frames, as each frame adds 1/120.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    menu->PlayBtn();  // the panel covers the button; a second press comes from the operation
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    // Two seconds are 120 frames of 1/60 s: full on the 120th, not a frame later.
    tw.Step(119);
    EXPECT_TRUE(menu->filling());
    EXPECT_LT(bar->fillAmount, 1.0f);
    EXPECT_EQ(tw.world().scenes().activeScene(), "MyMainMenu");
    tw.Step();
    // The menu is gone with its scene: only the scene switch can be looked at now.
    EXPECT_EQ(tw.world().scenes().activeScene(), "GirlSpa");
}

TEST_F(MainMenuTest, ContinueShowsForALeftStoryAndTakesItUpWithTheLooksChosenBeforeIt) {
    GameObject* holder = tw.Find("/Canvas/MenuPanel/ContinueHolder");
    EXPECT_FALSE(holder->activeSelf()) << "no story was left";
    GameManager& run = GameManager::Instance();
    // Remember is called while these looks are set, and ClearChoices then wipes them from the
    // running game. After Continue, the 3 and the 2 can therefore come only from the bookmark.
    run.selectedLipstick = 3;
    run.selectedBindi = 2;
    StoryBookmark::Remember(Scenes::GirlDressing);
    run.ClearChoices();
    menu->InitializeUI();
    ASSERT_TRUE(holder->activeSelf());

    Press("MenuPanel/ContinueHolder/Continue");
    EXPECT_TRUE(tw.Find("/Canvas/LoadingPanel")->activeSelf());
    EXPECT_EQ(run.selectedLipstick, 3);
    EXPECT_EQ(run.selectedBindi, 2);
    // Well over the two seconds the bar needs, so the scene switch has happened by then.
    tw.StepSeconds(4.5);
    EXPECT_EQ(tw.world().scenes().activeScene(), "GirlDressing");
}

TEST_F(MainMenuTest, PlayStartsANewStoryWithoutTheLooksOfTheOneLeft) {
    GameManager& run = GameManager::Instance();
    // Any value but 0 will do, since 0 is what a new story starts with.
    run.selectedDress = 4;
    StoryBookmark::Remember(Scenes::BoyDressing);
    menu->InitializeUI();
    Press("MenuPanel/Play");
    // The choice is cleared by the press itself, before the bar is full and the next scene loads.
    EXPECT_EQ(run.selectedDress, 0);
    tw.StepSeconds(4.5);
    EXPECT_EQ(tw.world().scenes().activeScene(), "GirlSpa");
    // One more frame in the new scene before the bookmark is read; it must then name GirlSpa and
    // no longer BoyDressing.
    tw.Step();
    EXPECT_EQ(StoryBookmark::Saved(), Scenes::GirlSpa) << "the new story is the one to continue";
}

TEST_F(MainMenuTest, WeddingGuardLeadsToPlayerSelectionThroughTheSameBar) {
    Press("MenuPanel/WeddingGuard");
    EXPECT_TRUE(tw.Find("/Canvas/LoadingPanel")->activeSelf());
    tw.StepSeconds(4.5);
    EXPECT_EQ(tw.world().scenes().activeScene(), "MyPlayerSelection");
}

TEST_F(MainMenuTest, ResetProgressAsksFirstThenStartsANewGameKeepingTheSettings) {
    // A reference to the one shared instance, so the checks after the reset see the new values
    // without fetching it again.
    SaveData& save = SaveData::Instance();
    save.Coins = 5400;
    save.LevelsUnlocked = 4;
    save.girlDressingProps.dressUnlocked = {false, false, false, true};
    // Two settings are moved away from their defaults and music is left on. A reset that restored
    // default settings would be noticed by the first two.
    save.isSound = false;
    save.isRightControls = false;
    GameManager& run = GameManager::Instance();
    run.selectedDress = 3;
    run.selectedLipstick = 2;
    run.selectedLevel = 2;
    Prefs::SetInt("IsFirstTime", 1);
    StoryBookmark::Remember(Scenes::GirlMakeup);
    // Puts the old progress into the file first, so the check at the end shows that the reset has
    // overwritten it.
    ZNT_SaveLoad::SaveProgress();
    // The values were changed behind the menu's back, so both the main panel and the settings
    // markers are refreshed before the dialog is used.
    menu->InitializeUI();
    menu->SettingsAdjustment();

    OpenSettings();
    PressSetting("ResetProgress");
    GameObject* dialog = tw.Find("/Canvas/ResetDialog");
    ASSERT_TRUE(dialog->activeInHierarchy());
    Press("ResetDialog/Panel/No");  // keeps everything
    EXPECT_FALSE(dialog->activeSelf());
    // The balance and a choice of the running story stand for everything that No has to leave
    // alone.
    EXPECT_EQ(save.Coins, 5400);
    EXPECT_EQ(run.selectedDress, 3);

    PressSetting("ResetProgress");
    Press("ResetDialog/Panel/Yes");
    EXPECT_FALSE(dialog->activeSelf());
    EXPECT_FALSE(tw.Find("/Canvas/SettingsPanel")->activeSelf());
    EXPECT_EQ(save.Coins, 0);
    EXPECT_EQ(save.LevelsUnlocked, 1);
    EXPECT_TRUE(save.girlDressingProps.dressUnlocked.empty());
    EXPECT_FALSE(save.isSound);
    EXPECT_FALSE(save.isRightControls);
    EXPECT_TRUE(save.isMusic);
    // The choices live in GameManager, not in SaveData, so the reset has to clear them separately.
    EXPECT_EQ(run.selectedDress, 0);
    EXPECT_EQ(run.selectedLipstick, 0);
    EXPECT_EQ(run.selectedLevel, 0);
    EXPECT_TRUE(run.Initialized);
    EXPECT_EQ(Prefs::GetInt("IsFirstTime"), 1);
    EXPECT_FALSE(StoryBookmark::Saved()) << "a new game has no story to continue";
    EXPECT_FALSE(tw.Find("/Canvas/MenuPanel/ContinueHolder")->activeSelf());
    EXPECT_EQ(tw.Find("/Canvas/MenuPanel/CoinDisplay/Coins")->GetComponent<Text>()->text, "000");

    // The file holds the new game: read back, it is what a new player starts with.
    EXPECT_NE(SaveText().find("\"Coins\": 0"), std::string::npos);
    // Changed in memory only and not saved. If loading did nothing, 77 would remain; 0 shows that
    // the value was read from the file.
    save.Coins = 77;
    ZNT_SaveLoad::LoadProgress();
    EXPECT_EQ(save.Coins, 0);
    EXPECT_EQ(save.LevelsUnlocked, 1);
    EXPECT_FALSE(save.isSound);
}

TEST_F(MainMenuTest, ExitAsksFirstThenQuits) {
    Press("MenuPanel/QuitOnly/ExitButton");
    EXPECT_TRUE(tw.Find("/Canvas/ExitDialogue")->activeSelf());
    tw.TapObject(tw.Find("/Canvas/ExitDialogue/Panel/No"));
    EXPECT_FALSE(tw.Find("/Canvas/ExitDialogue")->activeSelf());
    // Opening the dialog and answering No must not ask the platform to quit; only Yes may do that.
    EXPECT_FALSE(Platform::QuitRequested());
    Press("MenuPanel/QuitOnly/ExitButton");
    tw.TapObject(tw.Find("/Canvas/ExitDialogue/Panel/Yes"));
    EXPECT_TRUE(Platform::QuitRequested());
}

// A browser page is left through the browser: there the menu shows no exit button, its
// pop-in does not bring it back, and the back key finds nothing to leave by.
TEST(MainMenuWithoutQuit, ShowsNoExitButtonAndTheBackKeyLeavesNothing) {
    RegisterGameComponents();
    // Must come before the scene loads, so that the menu is built without a way to quit.
    Platform::SetQuitAvailable(false);
    // The setting is global and would carry over into later tests. The destructor restores it even
    // when an ASSERT leaves the test early, and as it is declared before tw it runs after the
    // world is gone.
    struct Restore {
        ~Restore() { Platform::SetQuitAvailable(true); }
    } restore;
    TestWorld tw;
    ASSERT_TRUE(tw.LoadScene("MyMainMenu"));
    tw.Step();
    testing::CloseDailyRewardWindow(tw);
    tw.StepSeconds(3.0);  // every pop-in has run
    GameObject* exit = tw.Find("/Canvas/MenuPanel/QuitOnly/ExitButton");
    // The button still exists in the scene and is only hidden, so a wrong path cannot pass for a
    // hidden button.
    ASSERT_NE(exit, nullptr);
    EXPECT_FALSE(exit->activeInHierarchy());
    // Shows that the menu itself is visible, so the exit button is not hidden merely because its
    // whole panel is.
    EXPECT_TRUE(tw.Find("/Canvas/MenuPanel/Settings")->activeInHierarchy());
    PressBackKey(tw.world());
    // Gives the menu a frame to react to the back key before the exit dialog is checked.
    tw.Step();
    EXPECT_FALSE(tw.Find("/Canvas/ExitDialogue")->activeSelf());
}

}  // namespace
}  // namespace henna::game
