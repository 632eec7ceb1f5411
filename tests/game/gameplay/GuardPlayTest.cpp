// The guard mini-game in the shipped gameplay scene: petals hit through real trigger
// contacts, gate-crashers reaching the stage cost lives, and the level ends once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/services/Files.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "engine/world/World.h"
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

// The first level's target is 5 gate-crashers: the fourth leaves it running, the fifth wins.
TEST(GuardPlay, ExactlyTheTargetCountOfGateCrashersWinsTheLevel) {
    Guard g(0);
    ASSERT_TRUE(g.RunUntil([&] { return !g.Enemies().empty(); }, 10.0));
    GuardEnemy& enemy = *g.Enemies().front();
    const int32_t target = g.controller->PlayingLevel()->targetsToKill;
    ASSERT_EQ(target, 5);
    for (int32_t kill = 1; kill < target; ++kill)
        g.match->EnemyHit(enemy, /*killed=*/true);
    EXPECT_EQ(GameManager::Instance().totalKills, target - 1);
    EXPECT_FALSE(g.controller->levelEnded()) << "one short of the target";
    g.match->EnemyHit(enemy, /*killed=*/true);
    EXPECT_TRUE(g.controller->levelEnded());
    EXPECT_EQ(g.tw.Find("/Canvas/Hud/Kills/Text")->GetComponent<Text>()->text, "5 / 5");
}

// A petal takes 1 + damage / 25 hit points, from the chosen character's damage stat (not its
// health or range): a guard of damage 50 fells a gate-crasher of 3 hit points with one petal.
TEST(GuardPlay, APetalTakesTheHitPointsTheGuardsDamageStatGives) {
    Guard g(0, R"({"Coins": 0, "Players": [{"playerName": "A", "playerHealth": 0,
                   "playerDamage": 50, "playerRange": 0, "isLocked": false}]})");
    // Every gate-crasher gets 3 hit points as it comes; petals go just ahead of the lowest.
    std::vector<Ref<GuardEnemy>> armoured;
    bool woundedOnly = false;
    const bool hit = g.RunUntil(
        [&] {
            GuardEnemy* lowest = nullptr;
            for (GuardEnemy* e : g.Enemies()) {
                const bool seen =
                    std::any_of(armoured.begin(), armoured.end(),
                                [e](const Ref<GuardEnemy>& r) { return r.get() == e; });
                if (!seen) {
                    e->hitPoints = 3;
                    armoured.emplace_back(e);
                } else if (e->hitPoints > 0 && e->hitPoints < 3) {
                    woundedOnly = true;
                }
                if (!lowest || e->transform().position().y > lowest->transform().position().y)
                    lowest = e;
            }
            if (woundedOnly || GameManager::Instance().totalKills > 0) return true;
            if (lowest) {
                const Vec3 p = lowest->transform().position();
                g.match->TapAt({p.x, p.y + 30});
            }
            return false;
        },
        60.0);
    ASSERT_TRUE(hit) << "no petal reached a gate-crasher";
    EXPECT_FALSE(woundedOnly) << "a petal took fewer than 3 hit points";
    EXPECT_EQ(GameManager::Instance().totalKills, 1);
}

TEST(GuardPlay, GateCrashersReachingTheStageCostLivesUntilTheLevelIsLostOnce) {
    Guard g(2);  // a level on the clock, which must not fail a second time
    const int lives = g.match->livesLeft();
    EXPECT_EQ(lives, 1 + 60 / 25);  // the groom's health
    ASSERT_TRUE(g.RunUntil([&] { return g.controller->levelEnded(); }, 70.0));
    EXPECT_EQ(g.match->livesLeft(), 0);
    EXPECT_TRUE(GameManager::Instance().showStats);
    // The lose reward only: nothing was shooed, and a lost level pays no share of the time
    // left (losing early would pay more than losing late).
    const int32_t left = g.controller->secondsLeft();
    const int32_t paid = 10;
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
