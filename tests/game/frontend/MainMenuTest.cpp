#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Files.h"
#include "engine/services/Platform.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/frontend/ZNT_MainMenu.h"

namespace henna::game {
namespace {

struct MainMenuTest : ::testing::Test {
    MainMenuTest() {
        RegisterGameComponents();
        EXPECT_TRUE(tw.LoadScene("MyMainMenu"));
        tw.Step();
        menu = tw.Find("/Menu")->GetComponent<ZNT_MainMenu>();
    }
    bool Visible(const char* path) {
        GameObject* o = tw.Find(std::string("/Canvas/MenuPanel/") + path);
        return o && o->activeInHierarchy();
    }
    void Press(const char* path) {
        tw.TapObject(tw.Find(std::string("/Canvas/MenuPanel/") + path));
    }
    std::string SaveText() { return tw.ReadDataFile("SavedGame.json"); }
    TestWorld tw;
    ZNT_MainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, CoinDisplayShowsZeroAsTripleZeroAndOtherBalancesPlainly) {
    auto* coins = tw.Find("/Canvas/MenuPanel/CoinDisplay/Coins")->GetComponent<Text>();
    EXPECT_EQ(coins->text, "000");
    SaveData::Instance().Coins = 7;
    menu->InitializeUI();
    EXPECT_EQ(coins->text, "7");
}

TEST_F(MainMenuTest, EachSettingFlipsItsMarkersAndIsSaved) {
    struct Case {
        const char* button;
        const char* on;
        const char* off;
        bool SaveData::*field;
    };
    const Case cases[] = {
        {"Sound", "Sound/On", "Sound/Off", &SaveData::isSound},
        {"Music", "Music/On", "Music/Off", &SaveData::isMusic},
        {"Vibration", "Vibration/On", "Vibration/Off", &SaveData::isVibration},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Visible(c.on)) << c.button;
        EXPECT_FALSE(Visible(c.off)) << c.button;
        Press(c.button);
        EXPECT_FALSE(SaveData::Instance().*c.field) << c.button;
        EXPECT_FALSE(Visible(c.on)) << c.button;
        EXPECT_TRUE(Visible(c.off)) << c.button;
        EXPECT_NE(SaveText().find(std::string("\"is") + c.button + "\": false"), std::string::npos)
            << c.button;
        Press(c.button);
        EXPECT_TRUE(SaveData::Instance().*c.field) << c.button;
        EXPECT_NE(SaveText().find(std::string("\"is") + c.button + "\": true"), std::string::npos);
    }
}

TEST_F(MainMenuTest, ControlsChooseASideAndMusicFollowsItsSetting) {
    Press("LeftControls");
    EXPECT_FALSE(SaveData::Instance().isRightControls);
    EXPECT_TRUE(Visible("LeftControls/On"));
    EXPECT_TRUE(Visible("RightControls/Off"));
    EXPECT_FALSE(Visible("RightControls/On"));
    Press("RightControls");
    EXPECT_TRUE(SaveData::Instance().isRightControls);
    EXPECT_TRUE(Visible("RightControls/On"));

    auto* music = tw.Find("/Audio/Music")->GetComponent<AudioSource>();
    EXPECT_TRUE(music->enabled());
    EXPECT_EQ(music->playCount(), 1);
    Press("Music");
    EXPECT_FALSE(music->enabled());
    EXPECT_FALSE(music->isPlaying());
    Press("Music");
    EXPECT_TRUE(music->enabled());
    EXPECT_EQ(music->playCount(), 2);  // switching on starts the music again
}

TEST_F(MainMenuTest, PlayFillsTheBarInFourSecondsAndPressingAgainRestartsIt) {
    Press("Play");
    auto* bar = tw.Find("/Canvas/LoadingPanel/BarBack/BarFill")->GetComponent<Image>();
    EXPECT_TRUE(tw.Find("/Canvas/LoadingPanel")->activeSelf());
    tw.StepSeconds(2.0);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    menu->PlayBtn();  // the panel covers the button; a second press comes from the operation
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.0f);
    tw.StepSeconds(3.9);
    EXPECT_TRUE(menu->filling());
    EXPECT_EQ(tw.world().scenes().activeScene(), "MyMainMenu");
    tw.StepSeconds(0.2);
    // The menu is gone with its scene: only the scene switch can be looked at now.
    EXPECT_EQ(tw.world().scenes().activeScene(), "GirlSpa");
}

TEST_F(MainMenuTest, ResetWritesTheRecordInMemoryAsANewFile) {
    SaveData::Instance().Coins = 1234;
    ZNT_SaveLoad::SaveProgress();
    SaveData::Instance().Coins = 99;  // changed in memory, not yet saved
    tw.log().Clear();
    menu->ResetSaveData();
    EXPECT_TRUE(tw.log().Contains("New Game Creation Successful --> "));
    EXPECT_NE(SaveText().find("\"Coins\": 99"), std::string::npos);
}

TEST_F(MainMenuTest, ExitAsksFirstThenQuits) {
    Press("ExitButton");
    EXPECT_TRUE(tw.Find("/Canvas/ExitDialogue")->activeSelf());
    tw.TapObject(tw.Find("/Canvas/ExitDialogue/Panel/No"));
    EXPECT_FALSE(tw.Find("/Canvas/ExitDialogue")->activeSelf());
    EXPECT_FALSE(Platform::QuitRequested());
    Press("ExitButton");
    tw.TapObject(tw.Find("/Canvas/ExitDialogue/Panel/Yes"));
    EXPECT_TRUE(Platform::QuitRequested());
}

}  // namespace
}  // namespace henna::game
