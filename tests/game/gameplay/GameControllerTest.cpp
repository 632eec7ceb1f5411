// The level controller on a small scene built in code: rewards, unlocking, ending once,
// pausing, special levels and damaged selections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/media/Renderers.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Log.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/gameplay/ZNT_GameController.h"

namespace henna::game {
namespace {

// Rewards default to 0, so a coin total in a test comes only from the rewards that the test sets
// itself.
Gameplay_Level_Props Level(int32_t win = 0, int32_t lose = 0) {
    Gameplay_Level_Props l;
    l.winReward = win;
    l.loseReward = lose;
    return l;
}

// A controller with its panels, labels, players and levels, all made in code. Selections and save
// values that the start should see must be set before Build, because Build runs the start; kills
// and objectives can be set afterwards, before the level is ended.
struct Rig {
    Rig() { RegisterGameComponents(); }

    // Panels begin hidden, so one that is active later was shown by the controller.
    GameObject* Panel(const char* name) {
        GameObject* o = tw.Create(name);
        o->SetActive(false);
        return o;
    }
    Text* Label(const char* name) { return tw.Create(name)->AddComponent<Text>(); }

    /// Builds the controller with `levels` (and special levels) and runs its start.
    void Build(std::vector<Gameplay_Level_Props> levels,
               std::vector<Gameplay_Level_Props> events = {}, int players = 2) {
        GameObject* o = tw.Create("Controller");
        // The controller stays inactive while its fields are filled in. Activating it earlier
        // could let its start run on empty lists and missing panels.
        o->SetActive(false);
        c = o->AddComponent<ZNT_GameController>();
        Gameplay_UI& ui = c->gameplay_UI;
        ui.pausePanel = Panel("Pause");
        ui.levelCompletePanel = Panel("Complete");
        ui.gameCompletePanel = Panel("GameComplete");
        ui.levelFailPanel = Panel("Fail");
        ui.loadingPanel = Panel("Loading");
        ui.instructionPanel = Panel("Instruction");
        ui.pauseBtn = tw.Create("PauseBtn");
        GameObject* timer = tw.Create("Timer");
        ui.levelTime = tw.Create("Time", timer)->AddComponent<Text>();
        ui.gameLevel = Label("LevelNumber");
        ui.totalCoins = Label("Coins");
        ui.startInstruction = Label("InstructionText");
        ui.levelCompleteCoins = Label("CompleteCoins");
        ui.levelFailedCoins = Label("FailedCoins");
        ui.gameCompleteCoins = Label("GameCompleteCoins");
        controls = Panel("Controls");
        for (int i = 0; i < players; ++i) {
            Gameplay_PlayerProps p;
            GameObject* body = tw.Create("Player" + std::to_string(i));
            body->SetActive(false);
            auto* mesh = body->AddComponent<MeshRenderer>();
            // "plain" is neither of the outfits, so a player that was never dressed can be told
            // from one wearing the wrong outfit.
            mesh->materials.push_back({"Guard_Body", {{"_MainTex", "plain"}}});
            p.player = body;
            p.playerControls = controls;
            // Player i gets outfit_a<i> and outfit_b<i>, so the texture name found later gives
            // away both the player and the texture index used.
            p.playerTextures = {"outfit_a" + std::to_string(i), "outfit_b" + std::to_string(i)};
            c->playerProps.push_back(p);
        }
        for (Gameplay_Level_Props& l : levels) {
            // Each ordinary level without a root object gets its own here. Special levels are
            // passed on as they are.
            if (!l.gameLevel.get()) l.gameLevel = Panel("LevelRoot");
        }
        c->gameplay_Level_Props = std::move(levels);
        c->gameplay_Event_Props = std::move(events);
        // Half a second for both delays: tests that look at a result panel step a full second
        // after the end, which leaves a margin.
        c->GameWinDelay = 0.5f;
        c->GameLooseDelay = 0.5f;
        o->SetActive(true);
        tw.Step();
    }
    [[nodiscard]] SaveData& save() { return SaveData::Instance(); }
    [[nodiscard]] GameManager& gm() { return GameManager::Instance(); }
    // An unset reference counts as not shown, so a check for a hidden panel also passes when the
    // panel is missing.
    [[nodiscard]] bool Shown(const Ref<GameObject>& o) { return o.get() && o->activeSelf(); }
    [[nodiscard]] std::string SavedText() { return tw.ReadDataFile("SavedGame.json"); }

    TestWorld tw;
    ZNT_GameController* c = nullptr;
    GameObject* controls = nullptr;
};

TEST(GameController, TheTimeBonusFollowsTheSecondsLeft) {
    // time, reward, seconds played, expected bonus (timeRewards floor of the share left)
    struct Case {
        int32_t time, reward;
        double played;
        int32_t bonus;
    };
    // The share counts the seconds left less one. With 50 of 100 seconds left and a reward of 10
    // that is 49/100 * 10 = 4.9, floored to 4; 59/120 * 50 = 24.58 gives 24; with nothing played,
    // 59/60 * 30 = 29.5 gives 29.
    const Case cases[] = {{100, 10, 50, 4}, {120, 50, 60, 24}, {60, 30, 0, 29}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.time);
        Rig r;
        Gameplay_Level_Props l = Level();
        l.isTimeBased = true;
        l.timeInSeconds = k.time;
        l.timeReward = k.reward;
        // The second, plain level keeps the one being played from being the last, which would end
        // on the game-complete panel.
        r.Build({l, Level()});
        // Each tick waits one second of real time; stop just after the last one wanted.
        r.tw.StepSeconds(k.played + 0.5);
        EXPECT_EQ(r.c->secondsLeft(), k.time - static_cast<int32_t>(k.played));
        r.c->LevelComplete();
        EXPECT_EQ(r.save().Coins, k.bonus);
    }
}

TEST(GameController, TheClockShowsTheWholeMinuteUntilItsFirstSecondGoes) {
    Rig r;
    Gameplay_Level_Props l = Level();
    l.isTimeBased = true;
    l.timeInSeconds = 120;
    r.Build({l, Level()});
    Text* clock = r.c->gameplay_UI.levelTime.get();
    EXPECT_EQ(clock->text, "02 : 00");
    r.tw.StepSeconds(1.5);
    EXPECT_EQ(clock->text, "01 : 59");
    // 60.5 seconds have now passed in all, so 60 ticks are gone and exactly one minute is left.
    // One more second crosses the minute to 59.
    r.tw.StepSeconds(59.0);
    EXPECT_EQ(clock->text, "01 : 00");
    r.tw.StepSeconds(1.0);
    EXPECT_EQ(clock->text, "00 : 59");
}

TEST(GameController, CompletingTheHighestOpenLevelOpensTheNextOneOnly) {
    struct Case {
        int32_t selected, unlocked, expectUnlocked;
        bool gameComplete;
    };
    // Levels are selected from 0 but unlocked as a count. Index 1 with 2 unlocked is the highest
    // open level, so the count goes to 3. Index 0 with 2 unlocked is a replay and changes nothing.
    // Index 2 is the last of three, so the count stays at 3 and the game-complete panel appears.
    const Case cases[] = {{1, 2, 3, false}, {0, 2, 2, false}, {2, 3, 3, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.selected);
        Rig r;
        r.gm().selectedLevel = k.selected;
        r.save().LevelsUnlocked = k.unlocked;
        r.Build({Level(10), Level(10), Level(10)});
        r.c->LevelComplete();
        r.tw.StepSeconds(1.0);
        EXPECT_EQ(r.save().LevelsUnlocked, k.expectUnlocked);
        EXPECT_EQ(r.Shown(r.c->gameplay_UI.gameCompletePanel), k.gameComplete);
        EXPECT_EQ(r.Shown(r.c->gameplay_UI.levelCompletePanel), !k.gameComplete);
        EXPECT_EQ(Time::timeScale(), 0.0f);
        // The count is checked in the file as well as in memory, since only the file survives a
        // restart.
        EXPECT_NE(r.SavedText().find("\"LevelsUnlocked\": " + std::to_string(k.expectUnlocked)),
                  std::string::npos);
    }
}

TEST(GameController, ALevelEndsOnceSoItsRewardsArePaidOnce) {
    Rig r;
    Gameplay_Level_Props l = Level(100, 20);
    l.isTimeBased = true;
    l.timeInSeconds = 2;
    l.failOnTimeUp = true;
    r.Build({l});
    r.c->LevelFailed();
    // The loss is on disk at once: a kill on the fail panel keeps the coins.
    EXPECT_NE(r.SavedText().find("\"Coins\": 20"), std::string::npos);
    EXPECT_EQ(r.c->gameplay_UI.levelFailedCoins->text, "20");
    // Neither a second loss nor a win after the loss may pay: another loss would make 40 coins and
    // a win 120.
    r.c->LevelFailed();
    r.c->LevelComplete();
    r.tw.StepSeconds(4.0);  // the countdown runs out after the end, too
    EXPECT_EQ(r.save().Coins, 20);
    EXPECT_TRUE(r.Shown(r.c->gameplay_UI.levelFailPanel));
    EXPECT_FALSE(r.Shown(r.c->gameplay_UI.levelCompletePanel));
    EXPECT_FALSE(r.Shown(r.c->gameplay_UI.pauseBtn));  // the back key finds nothing to press
}

TEST(GameController, DoublingPaysTheLevelsRewardOnceMore) {
    Rig r;
    r.Build({Level(100), Level()});
    r.c->LevelComplete();
    EXPECT_EQ(r.save().Coins, 100);
    // The balance goes from 100 to 200 and the panel's figure follows. The file must follow too,
    // or the doubled coins would be lost on exit.
    r.c->DoubleYourReward();
    EXPECT_EQ(r.save().Coins, 200);
    EXPECT_EQ(r.c->gameplay_UI.levelCompleteCoins->text, "200");
    EXPECT_NE(r.SavedText().find("\"Coins\": 200"), std::string::npos);
}

// The last level shows the game-complete panel: doubling there doubles its figure too.
TEST(GameController, DoublingOnTheLastLevelDoublesTheFigureItsPanelShows) {
    Rig r;
    // Index 1 of two levels is the last one, so the win leads to the game-complete panel and its
    // own coin label.
    r.gm().selectedLevel = 1;
    r.Build({Level(), Level(100)});
    r.c->LevelComplete();
    r.tw.StepSeconds(1.0);
    ASSERT_TRUE(r.Shown(r.c->gameplay_UI.gameCompletePanel));
    EXPECT_EQ(r.c->gameplay_UI.gameCompleteCoins->text, "100");
    r.c->DoubleYourReward();
    EXPECT_EQ(r.save().Coins, 200);
    EXPECT_EQ(r.c->gameplay_UI.gameCompleteCoins->text, "200");
}

// Once the clock has run out the time share is below nothing (the seconds left less one):
// a reward never takes coins, so a balance of 0 stays 0 and never reaches the file as -1.
TEST(GameController, ALevelLostOnTimeNeverTakesCoins) {
    struct Case {
        int32_t timeReward, loseReward, coins;
    };
    // At time up the share is -1/5 of the time reward: -2 for 10 and -12 for 60. The middle case
    // expects 5, not 5 - 2 = 3, so the negative part has to be dropped by itself and not merely
    // hidden by keeping the total above zero.
    const Case cases[] = {{10, 0, 0}, {10, 5, 5}, {60, 0, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.timeReward);
        Rig r;
        Gameplay_Level_Props l = Level(0, k.loseReward);
        l.isTimeBased = true;
        l.failOnTimeUp = true;
        l.timeInSeconds = 5;
        l.timeReward = k.timeReward;
        r.Build({l, Level()});
        r.tw.StepSeconds(8.0);
        // Without this check the cases that expect 0 coins would also pass if the level had never
        // ended.
        ASSERT_TRUE(r.gm().showStats) << "the level ran out of time";
        EXPECT_EQ(r.save().Coins, k.coins);
        // The comma closes the number, so a balance of 5 cannot be matched by the start of 50.
        EXPECT_NE(r.SavedText().find("\"Coins\": " + std::to_string(k.coins) + ","),
                  std::string::npos);
    }
}

// A revive in the very frame of the loss, while the old countdown still waits out its second:
// exactly the promised 15 seconds more, and one countdown, one second a second.
TEST(GameController, AReviveRightAfterALossGivesExactly15SecondsAndOneCountdown) {
    Rig r;
    Gameplay_Level_Props l = Level();
    l.isTimeBased = true;
    l.timeInSeconds = 30;
    r.Build({l, Level()});
    // Five ticks are done and the sixth is half way through its wait, so the old countdown is
    // still pending when the level is lost and revived.
    r.tw.StepSeconds(5.5);
    ASSERT_EQ(r.c->secondsLeft(), 25);
    r.c->LevelFailed();
    r.c->RevivePlayer();
    EXPECT_EQ(r.c->secondsLeft(), 25 + 15);
    // Three ticks of the new countdown fit in 3.25 s, which gives 40 - 3 = 37. If the old
    // countdown went on as well, its own ticks would take the clock lower.
    r.tw.StepSeconds(3.25);
    EXPECT_EQ(r.c->secondsLeft(), 25 + 15 - 3);
}

TEST(GameController, KillsAndObjectivesEarnTheirShareAlsoOnAFailedLevel) {
    Rig r;
    Gameplay_Level_Props l = Level(50, 5);
    l.isKillingIncluded = true;
    l.perKillReward = 3;
    l.isObjecttiveIncluded = true;
    l.perObjectiveReward = 7;
    r.Build({l, Level()});
    r.gm().totalKills = 4;
    r.gm().objectivesAchieved = 2;
    r.c->LevelFailed();
    // 12 for the kills, 14 for the objectives and 5 for losing make 31. The win reward of 50 must
    // not be part of it.
    EXPECT_EQ(r.save().Coins, 4 * 3 + 2 * 7 + 5);
    EXPECT_EQ(r.c->gameplay_UI.levelFailedCoins->text, std::to_string(4 * 3 + 2 * 7 + 5));
}

TEST(GameController, PauseAndResumeAlternateWhateverPressesThem) {
    Rig r;
    r.Build({Level(), Level()});
    r.c->PauseGame();
    // The second call must leave the game paused; if PauseGame toggled, it would resume here.
    r.c->PauseGame();  // the button and the P key in one frame
    EXPECT_TRUE(r.c->timerIsPaused());
    EXPECT_TRUE(r.Shown(r.c->gameplay_UI.pausePanel));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The P key does toggle: pressed while paused, it resumes.
    r.tw.world().keyboard().Push(Key::P, true);
    r.tw.Step();
    EXPECT_FALSE(r.c->timerIsPaused());
    EXPECT_FALSE(r.Shown(r.c->gameplay_UI.pausePanel));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    // Resuming a game that is already running must not pause it again.
    r.c->ResumeGame();
    EXPECT_FALSE(r.c->timerIsPaused());
    // The key is still down from the first press, so it has to be released before another press
    // can count. Both events arrive before the same step and the press must still be seen.
    r.tw.world().keyboard().Push(Key::P, false);
    r.tw.world().keyboard().Push(Key::P, true);
    r.tw.Step();
    EXPECT_TRUE(r.c->timerIsPaused());
}

// A key held down for many frames went down once: it pauses once, and only a new press after
// letting go resumes.
TEST(GameController, HoldingPPausesOnceAndPressingItAgainResumes) {
    Rig r;
    r.Build({Level(), Level()});
    KeyboardState& keys = r.tw.world().keyboard();
    keys.Push(Key::P, true);
    // The game is frozen at time scale 0 from the first of these frames, yet frames go on and the
    // key is still read in each of them.
    for (int frame = 0; frame < 10; ++frame) {
        r.tw.Step();
        EXPECT_TRUE(r.c->timerIsPaused()) << "held for " << frame + 1 << " frames";
        EXPECT_EQ(Time::timeScale(), 0.0f);
    }
    keys.Push(Key::P, false);
    r.tw.Step(3);
    EXPECT_TRUE(r.c->timerIsPaused()) << "letting go changes nothing";
    keys.Push(Key::P, true);
    r.tw.Step();
    EXPECT_FALSE(r.c->timerIsPaused());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(GameController, EveryWayIntoPlaySetsUpThePlayerInItsOwnOutfit) {
    Rig r;
    Gameplay_Level_Props instructed = Level();
    instructed.showInstruction = true;
    instructed.levelInstruction = "Shoo them all";
    r.gm().selectedPlayer = 1;
    r.gm().selectedTexture = 1;
    r.Build({instructed, Level()});
    ASSERT_NE(r.c->PlayerInUse(), nullptr);
    EXPECT_TRUE(r.c->PlayerInUse()->activeSelf());
    EXPECT_TRUE(r.controls->activeSelf());
    EXPECT_TRUE(r.Shown(r.c->gameplay_UI.pauseBtn));
    EXPECT_EQ(r.c->PlayerInUse()->GetComponent<MeshRenderer>()->materials[0].textures["_MainTex"],
              "outfit_b1");
    EXPECT_EQ(Time::timeScale(), 0.0f);  // frozen under the instruction
    // The text arrives although the time scale is 0, so the typing must not depend on scaled time.
    r.tw.StepSeconds(1.0);
    EXPECT_EQ(r.c->gameplay_UI.startInstruction->text, "Shoo them all");
    r.c->StartPlaying();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    r.tw.Step();
    EXPECT_EQ(r.tw.Find("/Player0"), nullptr);  // the other guard is gone
}

TEST(GameController, SelectionsPastTheirListsFallBackToTheFirstEntry) {
    Rig r;
    // Each index lies past its list: there are two levels, two players and two textures per
    // player. Each must log its own warning and then use entry 0.
    r.gm().selectedLevel = 7;
    r.gm().selectedPlayer = 5;
    r.gm().selectedTexture = 9;
    r.Build({Level(30), Level(40)});
    EXPECT_TRUE(r.tw.log().Contains("Level 7", LogLevel::Warning));
    EXPECT_TRUE(r.tw.log().Contains("Player 5", LogLevel::Warning));
    EXPECT_TRUE(r.tw.log().Contains("Texture 9", LogLevel::Warning));
    ASSERT_NE(r.c->PlayerInUse(), nullptr);
    EXPECT_EQ(r.c->PlayerInUse()->GetComponent<MeshRenderer>()->materials[0].textures["_MainTex"],
              "outfit_a0");
    r.c->LevelComplete();
    // The two levels pay 30 and 40, so the coins tell which of them was really played.
    EXPECT_EQ(r.save().Coins, 30);
}

TEST(GameController, ASpecialLevelPaysButOpensNoLevelAndLeadsBackToTheChoice) {
    // The first special level (index 0) plays as a special level as much as a later one.
    struct Case {
        int event;
        const char* shown;
        int32_t coins;
    };
    // The label is S plus the index counted from 1, and the rewards of 70 and 90 differ from the
    // ordinary 10, so the coins show which list was used.
    for (const Case& k : {Case{1, "S2", 90}, Case{0, "S1", 70}}) {
        SCOPED_TRACE(k.event);
        Rig r;
        r.gm().selectedEvent = k.event;
        // With one level unlocked, a win on ordinary level 0 would raise the count to 2; a special
        // level must leave it at 1.
        r.save().LevelsUnlocked = 1;
        r.Build({Level(10), Level(10)}, {Level(70), Level(90)});
        EXPECT_TRUE(r.c->playingEvent());
        EXPECT_EQ(r.c->gameplay_UI.gameLevel->text, k.shown);
        r.c->LevelComplete();
        r.tw.StepSeconds(1.0);
        EXPECT_EQ(r.save().Coins, k.coins);
        EXPECT_EQ(r.save().LevelsUnlocked, 1);
        EXPECT_TRUE(r.Shown(r.c->gameplay_UI.levelCompletePanel));
        r.c->NextLevel();
        EXPECT_EQ(r.gm().selectedLevel, 0);
    }
}

TEST(GameController, NextLevelOnTheLastLevelKeepsTheSelection) {
    Rig r;
    r.gm().selectedLevel = 1;
    r.save().LevelsUnlocked = 2;
    r.Build({Level(), Level()});
    r.c->NextLevel();
    r.c->NextLevel();  // a second press starts no second load
    // The selection neither runs past the end to 2 nor wraps round to 0, even after two presses.
    EXPECT_EQ(r.gm().selectedLevel, 1);
    EXPECT_TRUE(r.Shown(r.c->gameplay_UI.loadingPanel));
}

}  // namespace
}  // namespace henna::game
