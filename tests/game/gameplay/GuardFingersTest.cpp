// Wedding Guard with two thumbs, as it is played on a phone: one holds a move button while the
// other throws, and neither lets go of what the other one holds.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PointerRouter.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "game/RegisterGame.h"
#include "game/core/GameManager.h"
#include "game/gameplay/ZNT_GameController.h"
#include "tests/game/gameplay/GuardLevelRig.h"

namespace henna::game {
namespace {

// Enters level index 1 with a fresh save. The file is written and Initialized cleared before the
// level is entered, so the order of these steps matters.
struct TwoThumbs {
    TwoThumbs() {
        RegisterGameComponents();
        EXPECT_TRUE(Files::WriteAtomic(tw.dataDir() / "SavedGame.json", R"({"Coins": 0})"));
        GameManager::Instance().Initialized = false;
        GameManager::Instance().selectedLevel = 1;
        controller = EnterGuardLevel(tw).controller;
        guard = controller->PlayerInUse();
    }
    // Reads through guard without a check, so each test first asserts that the guard exists.
    [[nodiscard]] float GuardX() const { return guard->transform().position().x; }
    // Counts the children of the Petals object, where a thrown petal shows up as a child.
    [[nodiscard]] std::size_t PetalsInFlight() {
        return tw.Find("/Canvas/Field/Petals")->childCount();
    }
    TestWorld tw;
    ZNT_GameController* controller = nullptr;
    GameObject* guard = nullptr;
};

// One way of throwing; the test below runs the same steps for both.
struct Throw {
    const char* how;
    bool withTheButton;  ///< hold the throw button (else tap the garden)
};

TEST(GuardFingers, OneThumbHoldsAMoveButtonWhileTheOtherThrows) {
    for (const Throw& t : {Throw{"tapping the garden", false}, Throw{"the throw button", true}}) {
        SCOPED_TRACE(t.how);
        TwoThumbs g;
        ASSERT_NE(g.guard, nullptr);
        const Vec2 left = TestWorld::CenterOf(g.tw.Find("/Canvas/Controls/MoveLeft"));
        const Vec2 throwAt = t.withTheButton
                                 ? TestWorld::CenterOf(g.tw.Find("/Canvas/Controls/Throw"))
                                 : Vec2{270, 250};
        // A Down without an Up keeps pointer 1 held through the steps that follow. The last
        // argument tells the thumbs apart.
        g.tw.PushPointer(PointerKind::Down, left, 1);
        g.tw.StepSeconds(0.2);
        const float beforeThrow = g.GuardX();
        // Nothing may be in flight yet, or the count after the second thumb's tap would prove
        // nothing.
        ASSERT_EQ(g.PetalsInFlight(), 0u);

        g.tw.PushPointer(PointerKind::Down, throwAt, 2);
        g.tw.Step(2);
        g.tw.PushPointer(PointerKind::Up, throwAt, 2);
        g.tw.Step();
        EXPECT_GE(g.PetalsInFlight(), 1u) << "the second thumb threw";
        // The first thumb still holds its button: the guard walks on.
        g.tw.StepSeconds(0.2);
        // The guard must get more than 30 units further left after the throw began, so a short
        // slide before stopping is not enough.
        EXPECT_LT(g.GuardX(), beforeThrow - 30);
        EXPECT_TRUE(g.tw.world().pointer().isDown(1));

        g.tw.PushPointer(PointerKind::Up, left, 1);
        g.tw.Step();
        const float stopped = g.GuardX();
        g.tw.StepSeconds(0.2);
        // Exact equality is meant: after the lift the position must not change at all.
        EXPECT_EQ(g.GuardX(), stopped) << "lifting the thumb stops the guard";
    }
}

TEST(GuardFingers, ASecondThumbOnTheCarpetDoesNotTakeTheGuardFromTheFirst) {
    TwoThumbs g;
    ASSERT_NE(g.guard, nullptr);
    g.tw.PushPointer(PointerKind::Down, {80, 770}, 1);
    g.tw.Step();
    // If the two points hit different objects, the second thumb would not compete for the guard
    // and the test would show nothing.
    ASSERT_EQ(g.tw.world().pointer().HitTest({460, 770}), g.tw.world().pointer().HitTest({80, 770}))
        << "both thumbs are on the carpet";
    g.tw.PushPointer(PointerKind::Down, {460, 770}, 2);
    g.tw.Step();
    // The thumbs are 380 units apart, so x below 90 can only mean the thumb at 80, not the one at
    // 460 or a point between them.
    ASSERT_TRUE(StepUntil(
        g.tw, [&] { return g.GuardX() < 90; }, 3.0))
        << "the guard follows the first thumb";
    g.tw.PushPointer(PointerKind::Up, {460, 770}, 2);
    g.tw.StepSeconds(0.3);
    EXPECT_LT(g.GuardX(), 90) << "the second thumb's lift leaves it with the first";
    g.tw.PushPointer(PointerKind::Up, {80, 770}, 1);
    g.tw.Step();
}

}  // namespace
}  // namespace henna::game
