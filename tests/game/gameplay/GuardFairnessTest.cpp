// Wedding Guard is fair to a small child: the first level waits for the player and is won by
// tapping the gate-crashers slowly, the instruction can be read whole before Start, the guard
// never walks under the buttons, and a lost level pays (and says) what was done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Files.h"
#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/gameplay/ZNT_GameController.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "tests/game/gameplay/GuardLevelRig.h"

namespace henna::game {
namespace {

struct Level {
    explicit Level(int level, const std::string& save = R"({"Coins": 0})") {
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
        std::erase_if(out, [](GuardEnemy* e) { return e->defeated(); });
        return out;
    }
    std::string TextAt(const char* path) { return tw.Find(path)->GetComponent<Text>()->text; }
    TestWorld tw;
    ZNT_GameController* controller = nullptr;
    GuardMatch* match = nullptr;
};

TEST(GuardFairness, TheFirstLevelWaitsForThePlayerAndIsNotLostByWaiting) {
    Level l(0);
    ASSERT_FALSE(l.controller->typingInstruction());
    ASSERT_EQ(Time::timeScale(), 1.0f) << "playing";
    l.tw.StepSeconds(5.0);
    EXPECT_TRUE(l.Enemies().empty()) << "nothing comes before the player has done anything";
    // A player who only watches still keeps every life for a good while.
    l.tw.StepSeconds(12.0);
    EXPECT_FALSE(l.Enemies().empty()) << "after a few seconds the first one comes anyway";
    EXPECT_EQ(l.match->livesLeft(), 3);
    EXPECT_FALSE(l.controller->levelEnded());
}

// A child taps where a gate-crasher is now (not ahead of it), one tap every two seconds: level
// 1 is won.
TEST(GuardFairness, TheFirstLevelIsWonByTappingTheGateCrashersSlowly) {
    Level l(0);
    l.tw.StepSeconds(1.0);
    l.tw.Tap({270, 400});  // the first throw: the gate-crashers start coming
    int breaches = 0;
    const bool ended = StepUntil(
        l.tw,
        [&] {
            if (Time::frameCount() % 120 == 0) {
                GuardEnemy* nearest = nullptr;
                for (GuardEnemy* e : l.Enemies()) {
                    const float y = e->transform().position().y;
                    if (y > 200 && y < 700 && (!nearest || y > nearest->transform().position().y))
                        nearest = e;
                }
                if (nearest) l.tw.Tap(nearest->transform().position().xy());
            }
            breaches = 3 - l.match->livesLeft();
            return l.controller->levelEnded();
        },
        180.0);
    ASSERT_TRUE(ended);
    EXPECT_GE(GameManager::Instance().totalKills, 5);
    l.tw.StepSeconds(2.0);
    EXPECT_TRUE(l.tw.Find("/Canvas/LevelCompletePanel")->activeSelf())
        << "lost with " << breaches << " gate-crashers through";
}

TEST(GuardFairness, StartShowsTheWholeInstructionFirstWhileItIsStillComing) {
    RegisterGameComponents();
    TestWorld tw;
    GameManager::Instance().selectedLevel = 0;
    ASSERT_TRUE(tw.LoadScene("MyGamePlay"));
    tw.Step(3);
    auto* ctl = tw.Find("/Controller")->GetComponent<ZNT_GameController>();
    GameObject* panel = tw.Find("/Canvas/InstructionPanel");
    GameObject* start = tw.Find("/Canvas/InstructionPanel/Panel/Start");
    const std::string whole = ctl->PlayingLevel()->levelInstruction;
    auto shown = [&] {
        return tw.Find("/Canvas/InstructionPanel/Panel/Text")->GetComponent<Text>()->text;
    };
    ASSERT_TRUE(ctl->typingInstruction());
    ASSERT_TRUE(tw.WaitUntilTappable(start, 0.4)) << "Start pops in while the text comes";
    ASSERT_TRUE(ctl->typingInstruction());
    ASSERT_NE(shown(), whole);

    tw.TapObject(start);
    EXPECT_EQ(shown(), whole);
    EXPECT_TRUE(panel->activeSelf()) << "the first press only showed the rest";
    EXPECT_EQ(Time::timeScale(), 0.0f);
    tw.Step(5);
    EXPECT_EQ(shown(), whole) << "and the typing does not start over";
    tw.TapObject(start);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    // A tap anywhere on the panel shows it whole too.
    TestWorld again;
    ASSERT_TRUE(again.LoadScene("MyGamePlay"));
    again.Step(3);
    again.Tap({270, 200});
    EXPECT_EQ(again.Find("/Canvas/InstructionPanel/Panel/Text")->GetComponent<Text>()->text, whole);
    EXPECT_TRUE(again.Find("/Canvas/InstructionPanel")->activeSelf());
}

TEST(GuardFairness, TheGuardAndItsStripNeverLieUnderAButtonOnEitherSide) {
    for (const char* side : {"true", "false"}) {
        SCOPED_TRACE(std::string("right-hand controls: ") + side);
        Level l(1, std::string(R"({"Coins": 0, "isRightControls": )") + side + "}");
        GameObject* guard = l.controller->PlayerInUse();
        ASSERT_NE(guard, nullptr);
        const Rect strip = l.tw.Find("/Canvas/Field/Strip")->transform().worldRect();
        for (const char* name : {"MoveLeft", "MoveRight", "Throw"}) {
            GameObject* b = l.tw.Find(std::string("/Canvas/Controls/") + name);
            ASSERT_TRUE(b->activeInHierarchy());
            const Rect button = b->transform().worldRect();
            // The guard walks the whole width, so only its height can keep it clear.
            EXPECT_LE(guard->transform().worldRect().bottom(), button.top()) << name;
            EXPECT_LE(strip.bottom(), button.top()) << name;
        }
    }
}

// What a lost level pays is what the panel says, part by part; a failure after "Play on"
// pays for the gate-crashers shooed since, and the consolation only once.
TEST(GuardFairness, ALostLevelPaysWhatItsPanelExplains) {
    Level l(1);  // 5 coins a gate-crasher, 10 for trying
    GameManager& gm = GameManager::Instance();
    gm.totalKills = 3;
    l.controller->LevelFailed();
    EXPECT_EQ(SaveData::Instance().Coins, 3 * 5 + 10);
    EXPECT_EQ(l.TextAt("/Canvas/LevelFailPanel/Panel/Earned/Coins"), "25");
    EXPECT_EQ(l.TextAt("/Canvas/LevelFailPanel/Panel/Details"),
              "Shooed away: 3 \u00d7 5 = 15\nFor trying: 10");

    l.tw.StepSeconds(2.0);
    l.controller->RevivePlayer();
    gm.totalKills = 5;
    l.controller->LevelFailed();
    EXPECT_EQ(SaveData::Instance().Coins, 25 + 2 * 5);
    EXPECT_EQ(l.TextAt("/Canvas/LevelFailPanel/Panel/Earned/Coins"), "10");
    EXPECT_EQ(l.TextAt("/Canvas/LevelFailPanel/Panel/Details"), "Shooed away: 2 \u00d7 5 = 10");
}

// The same play pays the same on a level on the clock, whether it was lost early or late.
TEST(GuardFairness, ALostTimedLevelPaysTheSameEarlyOrLate) {
    int32_t paid[2] = {};
    for (int late = 0; late < 2; ++late) {
        Level l(2);
        l.tw.StepSeconds(late ? 6.0 : 1.0);  // before any gate-crasher reaches the stage
        ASSERT_FALSE(l.controller->levelEnded());
        GameManager::Instance().totalKills = 4;
        l.controller->LevelFailed();
        paid[late] = SaveData::Instance().Coins;
    }
    EXPECT_EQ(paid[0], paid[1]);
    EXPECT_EQ(paid[0], 4 * 5 + 10);
}

}  // namespace
}  // namespace henna::game
