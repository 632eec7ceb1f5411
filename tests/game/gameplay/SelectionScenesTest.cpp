// Player and level selection in their shipped scenes, pressed through the pointer.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "game/gameplay/ZNT_LevelSelection.h"
#include "game/gameplay/ZNT_PlayerSelection.h"

namespace henna::game {
namespace {

// A function of its own that returns nothing, because a fatal gtest assertion cannot be used in a
// constructor such as Scene's.
void WriteSave(TestWorld& tw, const std::string& json) {
    ASSERT_TRUE(Files::WriteAtomic(tw.dataDir() / "SavedGame.json", json));
}

// One shipped scene in a world of its own. The save has to be on disk before the scene loads; with
// an empty string no file is written, and the scene starts on a new record.
struct Scene {
    explicit Scene(const char* name, const std::string& save = "") {
        RegisterGameComponents();
        if (!save.empty()) WriteSave(tw, save);
        EXPECT_TRUE(tw.LoadScene(name));
        tw.Step();
    }
    bool Shown(const std::string& path) {
        GameObject* o = tw.Find(path);
        return o && o->activeInHierarchy();
    }
    // A missing object ends only this function, and the test goes on after it with the failure
    // recorded.
    void Tap(const std::string& path) {
        GameObject* o = tw.Find(path);
        ASSERT_NE(o, nullptr) << path;
        tw.WaitUntilTappable(o);  // a panel's buttons pop in
        tw.TapObject(o);
    }
    // Reads the file itself, so a check on it shows what would survive the process and not just
    // what memory holds.
    std::string Saved() { return tw.ReadDataFile("SavedGame.json"); }
    TestWorld tw;
};

// Both conditions are needed: a label can be switched off while its object stays active, or be
// enabled inside a closed panel. The path must name an object that has a Text.
bool TextShown(Scene& s, const std::string& path) {
    Text* t = s.tw.Find(path)->GetComponent<Text>();
    return t->enabled() && s.Shown(path);
}

// The scene knows four characters, and the saved list may be shorter or longer. A saved lock state
// wins over the scene's own, missing entries are filled in from the scene, and surplus ones are
// kept. With two saved, locked and open, the result is locked, open, locked, locked. A new record
// has the groom open, so a locked groom can only have come from the save.
TEST(PlayerSelectionScene, TheCatalogueSyncKeepsSavedLockStatesWhateverTheListsLength) {
    struct Case {
        const char* name;
        std::string players;  // the saved list
        std::vector<bool> locked;
        std::size_t savedSize;
    };
    const std::string unlockedBrother =
        R"({"playerName":"B","playerHealth":1,"playerDamage":2,"playerRange":3,"isLocked":false})";
    const std::string lockedGroom =
        R"({"playerName":"G","playerHealth":1,"playerDamage":2,"playerRange":3,"isLocked":true})";
    const std::string extra = R"({"playerName":"X","isLocked":false})";
    const Case cases[] = {
        {"new record", "", {false, true, true, true}, 4},
        {"older build with two",
         "[" + lockedGroom + "," + unlockedBrother + "]",
         {true, false, true, true},
         4},
        {"newer build with six",
         "[" + lockedGroom + "," + unlockedBrother + "," + lockedGroom + "," + unlockedBrother +
             "," + extra + "," + extra + "]",
         {true, false, true, false},
         6},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Scene s("MyPlayerSelection",
                k.players.empty() ? "" : R"({"Coins": 5, "Players": )" + k.players + "}");
        auto* ctl = s.tw.Find("/Controller")->GetComponent<ZNT_PlayerSelection>();
        // Refers to the shared record, so it is taken after the scene has loaded and synced the
        // list.
        const auto& saved = SaveData::Instance().Players;
        ASSERT_EQ(saved.size(), k.savedSize);
        // Compares the four characters the scene knows. In the list of six, the last two are
        // covered by the size check alone.
        for (std::size_t i = 0; i < k.locked.size(); ++i) {
            EXPECT_EQ(saved[i].isLocked, k.locked[i]) << i;
            EXPECT_EQ(ctl->playerProps[i].isLocked, k.locked[i]) << i;
        }
        // The sync is on disk at once.
        EXPECT_NE(s.Saved().find("\"Players\": ["), std::string::npos);
        // An empty list would also match the search above, so it is ruled out separately.
        EXPECT_EQ(s.Saved().find("\"Players\": []"), std::string::npos);
    }
}

TEST(PlayerSelectionScene, BuyingWithExactlyThePriceLeavesNothingAndOffersPlay) {
    // The second character costs 300, so this is the edge case: 300 coins must be enough and leave
    // 0, where a test for more than the price would refuse.
    Scene s("MyPlayerSelection", R"({"Coins": 300})");
    EXPECT_FALSE(s.Shown("/Canvas/LeftArrow"));
    s.Tap("/Canvas/RightArrow");
    EXPECT_TRUE(s.Shown("/Canvas/BuyBtn"));
    EXPECT_FALSE(s.Shown("/Canvas/NextBtn"));
    EXPECT_EQ(s.tw.Find("/Canvas/CoinSlot/Price")->GetComponent<Text>()->text, "300");
    s.Tap("/Canvas/BuyBtn");
    ASSERT_TRUE(s.Shown("/Canvas/BuyPopup"));
    s.Tap("/Canvas/BuyPopup/Panel/Buy");
    EXPECT_FALSE(s.Shown("/Canvas/BuyPopup"));
    EXPECT_EQ(SaveData::Instance().Coins, 0);
    EXPECT_TRUE(s.Shown("/Canvas/NextBtn"));
    EXPECT_EQ(s.tw.Find("/Canvas/CoinDisplay/Coins")->GetComponent<Text>()->text, "0");
    EXPECT_NE(s.Saved().find("\"Coins\": 0"), std::string::npos);
    EXPECT_FALSE(SaveData::Instance().Players[1].isLocked);

    // The next one costs more than is left: the popup says so and stays.
    s.Tap("/Canvas/RightArrow");
    s.Tap("/Canvas/BuyBtn");
    s.Tap("/Canvas/BuyPopup/Panel/Buy");
    EXPECT_TRUE(s.Shown("/Canvas/BuyPopup"));
    EXPECT_TRUE(TextShown(s, "/Canvas/BuyPopup/Panel/NotEnough"));
    // The refused purchase must leave the character locked as well as keep the popup open.
    EXPECT_TRUE(SaveData::Instance().Players[2].isLocked);
    s.Tap("/Canvas/BuyPopup/Panel/Cancel");
    EXPECT_FALSE(s.Shown("/Canvas/BuyPopup"));
    EXPECT_FALSE(TextShown(s, "/Canvas/BuyPopup/Panel/NotEnough"));
}

TEST(PlayerSelectionScene, ArrowsStopAtTheEndsAndPlayHandsOnTheShownCharacter) {
    Scene s("MyPlayerSelection", R"({"Coins": 0, "SelectedAvatar": 5})");
    // An avatar index past the list (a hand-edited save) shows the first one.
    EXPECT_TRUE(s.tw.log().Contains("Avatar 5", LogLevel::Warning));
    EXPECT_EQ(s.tw.Find("/Canvas/Profile/Avatar")->GetComponent<Image>()->sprite.name,
              "avatar_guest");
    EXPECT_EQ(s.tw.Find("/Canvas/Profile/ProfileName")->GetComponent<Text>()->text, "Guest");
    EXPECT_EQ(s.tw.Find("/Canvas/CoinDisplay/Coins")->GetComponent<Text>()->text, "000");
    auto* health = s.tw.Find("/Canvas/Stats/Health/Back/Fill")->GetComponent<Image>();
    // The groom's health of 60 fills the bar to 0.6, so a full bar stands for 100.
    EXPECT_FLOAT_EQ(health->fillAmount, 0.6f);
    // Four characters, so three taps go from the first to the last, index 3, where the right arrow
    // disappears. Three taps back must end at the first in the same way.
    for (int i = 0; i < 3; ++i)
        s.Tap("/Canvas/RightArrow");
    EXPECT_FALSE(s.Shown("/Canvas/RightArrow"));
    EXPECT_EQ(GameManager::Instance().selectedPlayer, 3);
    for (int i = 0; i < 3; ++i)
        s.Tap("/Canvas/LeftArrow");
    EXPECT_FALSE(s.Shown("/Canvas/LeftArrow"));
    EXPECT_TRUE(s.Shown("/Canvas/RightArrow"));
    s.Tap("/Canvas/NextBtn");
    EXPECT_TRUE(s.Shown("/Canvas/LoadingPanel"));
    // Play shows the loading panel first and the scene change follows later, so the load is looked
    // for only after two seconds.
    s.tw.StepSeconds(2.0);
    ASSERT_FALSE(s.tw.sceneLoads().empty());
    EXPECT_EQ(s.tw.sceneLoads().back(), "MyLevelSelection");
    EXPECT_EQ(GameManager::Instance().selectedTexture, 0);
}

// Coming back to player selection within a run shows the guard chosen last, with the arrows
// that lead on from there; a choice the scene does not know shows the first guard.
TEST(PlayerSelectionScene, TheGuardChosenLastInThisRunIsShownFirst) {
    struct Case {
        int32_t chosen;
        int shown;
        bool left, right;
    };
    // Valid choices run from 0 to 3. At 0 only the right arrow leads on, at 3 only the left one,
    // and at 2 both do. The values 7 and -1 lie just outside on either side and fall back to 0.
    const Case cases[] = {{0, 0, false, true},
                          {2, 2, true, true},
                          {3, 3, true, false},
                          {7, 0, false, true},
                          {-1, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        // Set before the scene is made, because the scene picks the guard to show as it starts.
        // GameManager outlives the worlds, so the choice reaches it as it would within one run.
        GameManager::Instance().selectedPlayer = c.chosen;
        Scene s("MyPlayerSelection");
        auto* scene = s.tw.Find("/Controller")->GetComponent<ZNT_PlayerSelection>();
        EXPECT_EQ(scene->shownCharacter(), c.shown);
        EXPECT_EQ(s.Shown("/Canvas/LeftArrow"), c.left);
        EXPECT_EQ(s.Shown("/Canvas/RightArrow"), c.right);
        // The names cover only the indexes the table shows. Index 1 would fall through to the last
        // name, so a case that shows it needs a branch of its own.
        EXPECT_TRUE(s.Shown("/Canvas/Characters/Guard_" + std::string(c.shown == 0   ? "groom"
                                                                      : c.shown == 2 ? "sister"
                                                                                     : "cousin")));
    }
}

TEST(LevelSelectionScene, ANewRecordOpensLevelOneAndTheFirstSpecialLevelAndSavesIt) {
    Scene s("MyLevelSelection");
    auto* l1 = s.tw.Find("/Canvas/NormalPanel/Level1")->GetComponent<Button>();
    auto* l2 = s.tw.Find("/Canvas/NormalPanel/Level2")->GetComponent<Button>();
    EXPECT_TRUE(l1->interactable);
    EXPECT_FALSE(l2->interactable);
    // A locked level hides its number as well as refusing taps.
    EXPECT_FALSE(TextShown(s, "/Canvas/NormalPanel/Level2/Number"));
    EXPECT_EQ(SaveData::Instance().EventsUnlocked, 1);
    // Nothing has been tapped, so opening the scene is enough to write the first special level to
    // disk.
    EXPECT_NE(s.Saved().find("\"EventsUnlocked\": 1"), std::string::npos);
}

TEST(LevelSelectionScene, BuyingASpecialLevelOpensTheNextOneInOrderAndIsSaved) {
    // The coins are chosen to split the two purchases: 900 covers the 400 of the second level and
    // leaves 500, which is short of the 900 the third one costs.
    Scene s("MyLevelSelection", R"({"Coins": 900, "EventsUnlocked": 1})");
    s.Tap("/Canvas/EventsBtn");
    ASSERT_TRUE(s.Shown("/Canvas/SpecialPanel"));
    EXPECT_EQ(s.tw.Find("/Canvas/CoinDisplay/Coins")->GetComponent<Text>()->text, "900");
    // The record counts open levels, so the third level's badge opens the second one: it
    // asks and charges the second one's price (400), not its own (900).
    s.Tap("/Canvas/SpecialPanel/Special3/Badges/Coin");
    ASSERT_TRUE(s.Shown("/Canvas/UnlockPanel"));
    EXPECT_EQ(s.tw.Find("/Canvas/UnlockPanel/Options/CoinOption/Price")->GetComponent<Text>()->text,
              "400");
    s.Tap("/Canvas/UnlockPanel/Options/CoinOption");
    EXPECT_EQ(SaveData::Instance().Coins, 500);
    EXPECT_EQ(SaveData::Instance().EventsUnlocked, 2);
    // Spent coins reach the disk at once, so a kill now loses nothing.
    EXPECT_NE(s.Saved().find("\"Coins\": 500"), std::string::npos);
    EXPECT_NE(s.Saved().find("\"EventsUnlocked\": 2"), std::string::npos);
    // The button opens at once, without loading the scene again.
    EXPECT_TRUE(s.tw.Find("/Canvas/SpecialPanel/Special2")->GetComponent<Button>()->interactable);

    // Now the third is the one that opens, at its own price, which 500 coins do not cover.
    s.Tap("/Canvas/SpecialPanel/Special3/Badges/Coin");
    EXPECT_EQ(s.tw.Find("/Canvas/UnlockPanel/Options/CoinOption/Price")->GetComponent<Text>()->text,
              "900");
    s.Tap("/Canvas/UnlockPanel/Options/CoinOption");
    // A refused purchase keeps the panel open with its message, and neither the coins nor the
    // count of open levels may move.
    EXPECT_TRUE(s.Shown("/Canvas/UnlockPanel"));
    EXPECT_TRUE(TextShown(s, "/Canvas/UnlockPanel/Options/NotEnough"));
    EXPECT_EQ(SaveData::Instance().EventsUnlocked, 2);
    EXPECT_EQ(SaveData::Instance().Coins, 500);
}

// Each half has its own block, so the first world is gone before the second scene loads.
TEST(LevelSelectionScene, PlayTakesTheChosenLevelAndAnOpenSpecialLevelPlaysItself) {
    {
        Scene s("MyLevelSelection", R"({"LevelsUnlocked": 3})");
        // Left over from a special level played earlier: Play on a normal level has to clear it to
        // -1, or the game could not tell which kind was chosen.
        GameManager::Instance().selectedEvent = 2;
        s.Tap("/Canvas/NormalPanel/Level3");
        s.Tap("/Canvas/NormalPanel/Level5");  // locked: no choice
        s.Tap("/Canvas/NormalPanel/Play");
        // Levels count from zero here, so Level3 is 2. The tap on the locked Level5 must not have
        // replaced it with 4.
        EXPECT_EQ(GameManager::Instance().selectedLevel, 2);
        EXPECT_EQ(GameManager::Instance().selectedEvent, -1);
        s.tw.StepSeconds(2.0);
        EXPECT_EQ(s.tw.sceneLoads().back(), "MyGamePlay");
    }
    {
        Scene s("MyLevelSelection", R"({"EventsUnlocked": 1})");
        s.Tap("/Canvas/EventsBtn");
        s.Tap("/Canvas/SpecialPanel/Special2");  // still locked
        // GameManager is shared by both blocks and the first one ended with -1, so this shows that
        // tapping the locked level chose nothing.
        EXPECT_EQ(GameManager::Instance().selectedEvent, -1);
        // No Play button is pressed after this: tapping an open special level starts it by itself.
        s.Tap("/Canvas/SpecialPanel/Special1");
        EXPECT_EQ(GameManager::Instance().selectedEvent, 0);
        s.tw.StepSeconds(2.0);
        EXPECT_EQ(s.tw.sceneLoads().back(), "MyGamePlay");
    }
}

}  // namespace
}  // namespace henna::game
