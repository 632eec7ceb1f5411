// The guard mini-game in the shipped gameplay scene: petals hit through real trigger
// contacts, gate-crashers reaching the stage cost lives, and the level ends once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Keyboard.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "game/gameplay/guard/GuardPlayer.h"
#include "tests/game/gameplay/GuardLevelRig.h"

namespace henna::game {
namespace {

struct Guard {
    explicit Guard(int level, const std::string& save = R"({"Coins": 0})") {
        RegisterGameComponents();
        EXPECT_TRUE(Files::WriteAtomic(tw.dataDir() / "SavedGame.json", save));
        GameManager::Instance().Initialized = false;
        GameManager::Instance().selectedLevel = level;
        const GuardLevelRig rig = EnterGuardLevel(tw);
        controller = rig.controller;
        match = rig.match;
    }
    std::vector<GuardEnemy*> Enemies() {
        std::vector<GuardEnemy*> out;
        tw.Find("/Canvas/Field/Enemies")->GetComponentsInChildren(out);
        return out;
    }
    /// Runs until `done` or `seconds` of frame time have passed; false when it never held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        return StepUntil(tw, done, seconds);
    }
    TestWorld tw;
    ZNT_GameController* controller = nullptr;
    GuardMatch* match = nullptr;
};

TEST(GuardPlay, PetalsAimedAtGateCrashersShooThemAwayAndWinTheLevel) {
    Guard g(0);
    ASSERT_NE(g.match->player(), nullptr);
    // Tap just ahead of the lowest gate-crasher, as a player would.
    const bool won = g.RunUntil(
        [&] {
            GuardEnemy* lowest = nullptr;
            for (GuardEnemy* e : g.Enemies()) {
                if (!lowest || e->transform().position().y > lowest->transform().position().y)
                    lowest = e;
            }
            if (lowest) {
                const Vec3 p = lowest->transform().position();
                g.match->TapAt({p.x, p.y + 30});
            }
            return g.controller->levelEnded();
        },
        90.0);
    ASSERT_TRUE(won);
    EXPECT_TRUE(GameManager::Instance().showStats);
    EXPECT_GE(GameManager::Instance().totalKills, 5);
    EXPECT_EQ(g.tw.Find("/Canvas/Hud/Kills/Text")->GetComponent<Text>()->text,
              std::to_string(GameManager::Instance().totalKills) + " / 5");
    g.tw.StepSeconds(2.0);
    EXPECT_TRUE(g.tw.Find("/Canvas/LevelCompletePanel")->activeSelf());
    // win 50 + 5 coins a shooed gate-crasher
    EXPECT_EQ(SaveData::Instance().Coins, 50 + 5 * GameManager::Instance().totalKills);
    EXPECT_EQ(SaveData::Instance().LevelsUnlocked, 2);
    EXPECT_TRUE(g.Enemies().empty());
}

TEST(GuardPlay, GateCrashersReachingTheStageCostLivesUntilTheLevelIsLostOnce) {
    Guard g(2);  // a level on the clock, which must not fail a second time
    const int lives = g.match->livesLeft();
    EXPECT_EQ(lives, 1 + 60 / 25);  // the groom's health
    ASSERT_TRUE(g.RunUntil([&] { return g.controller->levelEnded(); }, 70.0));
    EXPECT_EQ(g.match->livesLeft(), 0);
    EXPECT_TRUE(GameManager::Instance().showStats);
    // The lose reward and the time part of the seconds left (40 coins for a full minute).
    const int32_t left = g.controller->secondsLeft();
    const int32_t paid = 10 + static_cast<int32_t>(std::floor(static_cast<float>(left - 1) / 60.0f *
                                                              100.0f * 40.0f / 100.0f));
    EXPECT_EQ(SaveData::Instance().Coins, paid);
    g.tw.StepSeconds(70.0);  // well past the clock's end: nothing is paid again
    EXPECT_TRUE(g.tw.Find("/Canvas/LevelFailPanel")->activeSelf());
    EXPECT_EQ(SaveData::Instance().Coins, paid);
    EXPECT_EQ(g.controller->secondsLeft(), left);
}

TEST(GuardPlay, TheKeyboardMovesAndThrowsAndTheButtonsFollowTheChosenSide) {
    Guard g(1, R"({"Coins": 0, "isRightControls": false})");
    GameObject* guard = g.controller->PlayerInUse();
    ASSERT_NE(guard, nullptr);
    EXPECT_LT(g.tw.Find("/Canvas/Controls/Throw")->transform().position().x, 270);
    const float x0 = guard->transform().position().x;
    g.tw.world().keyboard().Push(Key::Left, true);
    g.tw.StepSeconds(0.5);
    g.tw.world().keyboard().Push(Key::Left, false);
    g.tw.Step();
    EXPECT_LT(guard->transform().position().x, x0 - 100);
    g.tw.world().keyboard().Push(Key::Space, true);
    g.tw.Step(2);
    EXPECT_GE(g.tw.Find("/Canvas/Field/Petals")->childCount(), 1u);
}

TEST(GuardPlay, HeldButtonsWalkAndThrowAndTheCarpetStripLeadsTheGuard) {
    Guard g(1);  // controls on the right, as a new record has them
    GameObject* guard = g.controller->PlayerInUse();
    ASSERT_NE(guard, nullptr);
    GameObject* right = g.tw.Find("/Canvas/Controls/MoveRight");
    EXPECT_GT(g.tw.Find("/Canvas/Controls/Throw")->transform().position().x, 270);
    const float x0 = guard->transform().position().x;
    g.tw.Press(TestWorld::CenterOf(right));
    g.tw.StepSeconds(0.3);
    g.tw.Release();
    EXPECT_GT(guard->transform().position().x, x0 + 50);

    g.tw.Press(TestWorld::CenterOf(g.tw.Find("/Canvas/Controls/Throw")));
    g.tw.Step(2);
    g.tw.Release();
    EXPECT_GE(g.tw.Find("/Canvas/Field/Petals")->childCount(), 1u);

    // A finger on the carpet far to the left: the guard follows while it stays down.
    g.tw.Press({80, 770});
    ASSERT_TRUE(g.RunUntil([&] { return guard->transform().position().x < 90; }, 3.0));
    g.tw.Release();
}

}  // namespace
}  // namespace henna::game
