// Pop-ins: items appear one after another, grow to their rest scale, spin and fade, also while
// the game is paused when told to ignore the time scale.
#include <gtest/gtest.h>

#include <vector>

#include "engine/services/Time.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/ui_anim/UIAnimationsManager.h"

namespace henna::game {
namespace {

// With these settings the turns come 0.3 s apart, at 0, 0.3 and 0.6 s after the enable, and an
// item grows for 0.5 s, so neighbours overlap. An initial delay moves the three turns by its
// length.
struct PopIns : ::testing::Test {
    // The manager's object starts inactive, so the test configures it before its first enable.
    PopIns() {
        host = tw.Create("Panel");
        host->SetActive(false);
        anim = host->AddComponent<UIAnimationsManager>();
        for (const char* name : {"Play", "Settings", "Exit"}) {
            GameObject* item = tw.Create(name, host);
            items.push_back(item);
            anim->scaleAbleItems.emplace_back(item);
        }
        hint = tw.Create("Hint", host);
        anim->nonScaleAbleItems.emplace_back(hint);
        anim->scaleTime = 0.5f;
        anim->nextScaleDelay = 0.3f;
    }
    // The time scale is static and outlives the fixture, so a pause left by one test would stop
    // game time in the next.
    ~PopIns() override { Time::SetTimeScale(1.0f); }

    Image* GiveImage(GameObject* item, Color color) {
        auto* image = item->AddComponent<Image>();
        image->color = color;
        return image;
    }
    [[nodiscard]] int Shown() const {
        int n = 0;
        for (GameObject* item : items)
            n += item->activeSelf();
        return n;
    }

    TestWorld tw;
    GameObject* host = nullptr;
    UIAnimationsManager* anim = nullptr;
    std::vector<GameObject*> items;
    GameObject* hint = nullptr;
};

TEST_F(PopIns, ItemsAppearOneAfterAnotherAndTheRestFollowAtOnce) {
    anim->isInitialDelay = true;
    // The turns now fall at 0.5, 0.8 and 1.1 s. The steps below look at 0.45, 0.55, 0.85 and 1.15
    // s, 0.05 s off a turn, so that no check hangs on the exact frame of one.
    anim->initialDelay = 0.5f;
    host->SetActive(true);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(hint->activeSelf());
    // Read before any step: the enable itself has to shrink the items to zero.
    EXPECT_EQ(items[0]->transform().localScale(), (Vec3{0, 0, 0}));

    tw.StepSeconds(0.45);
    EXPECT_EQ(Shown(), 0) << "the initial delay holds the first item back";
    tw.StepSeconds(0.1);
    EXPECT_EQ(Shown(), 1);
    tw.StepSeconds(0.3);
    EXPECT_EQ(Shown(), 2);
    EXPECT_FALSE(hint->activeSelf());
    tw.StepSeconds(0.3);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(hint->activeSelf()) << "shown only after the last pop-in's delay";
    // Now at 1.5 s. The last turn at 1.1 s plus its 0.3 s delay puts the hint at 1.4 s, before the
    // last item stops growing at 1.6 s.
    tw.StepSeconds(0.35);
    EXPECT_TRUE(hint->activeSelf());
    tw.StepSeconds(0.5);
    for (GameObject* item : items)
        EXPECT_EQ(item->transform().localScale(), (Vec3{1, 1, 1})) << "ends at rest scale";

    // Every enable replays it from the start.
    host->SetActive(false);
    host->SetActive(true);
    // Zero again because the initial delay runs anew too; without it the first item would show at
    // once.
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(PopIns, WithNothingToPopTheRestIsHiddenAndStaysHidden) {
    anim->scaleAbleItems.clear();
    host->SetActive(true);
    tw.StepSeconds(3.0);
    EXPECT_FALSE(hint->activeSelf());
}

TEST_F(PopIns, ScaleAndSpinFollowTheClockIgnoreTimeChooses) {
    struct Case {
        bool ignoreTime;
        bool done;  // after two seconds of a paused game
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.ignoreTime ? "ignoring the time scale" : "on game time");
        // The first case leaves the host active, and the second needs a fresh enable to start
        // from.
        host->SetActive(false);
        anim->ignoreTime = c.ignoreTime;
        anim->animationType = AnimationType::forthAnimType;
        // Works as degrees here: 360 ends the spin at z = 360.
        anim->noOfRotations = 360.0f;
        // The first case leaves the first item at z = 360, which would fail the 0 expected in the
        // second.
        for (GameObject* item : items)
            item->transform().SetLocalEulerAngles({0, 0, 0});
        Time::SetTimeScale(0.0f);  // a pause panel opens
        host->SetActive(true);
        tw.StepSeconds(2.0);
        // The first turn needs no waiting, so one item shows even on stopped game time; the next
        // one needs 0.3 s that never pass.
        EXPECT_EQ(Shown(), c.done ? 3 : 1);
        EXPECT_FLOAT_EQ(items[0]->transform().localScale().x, c.done ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(items[0]->transform().localEulerAngles().z, c.done ? 360.0f : 0.0f)
            << "the spin does not hang half-way";
        Time::SetTimeScale(1.0f);
    }
}

TEST_F(PopIns, FromToTurnsImagesClearAtTheResetAndOpaqueWhiteOnTheirTurn) {
    anim->fromTo = true;
    anim->scaleFrom = {0.5f, 0.5f, 1};
    anim->scaleTo = {1.2f, 1.2f, 1};
    // Red and green, so white can only come from the manager. The item between them has no image
    // and must not upset the sequence.
    Image* first = GiveImage(items[0], Color{1, 0, 0, 1});
    Image* last = GiveImage(items[2], Color{0, 1, 0, 1});
    host->SetActive(true);
    EXPECT_EQ(first->color, Color::White()) << "its turn came at once";
    EXPECT_EQ(last->color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(items[2]->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    // At 0.65 s the third turn, due at 0.6 s, has just come. Its growth ends at 1.1 s, before the
    // last look at 1.25 s.
    tw.StepSeconds(0.65);
    EXPECT_EQ(last->color, Color::White());
    tw.StepSeconds(0.6);
    EXPECT_EQ(items[2]->transform().localScale(), (Vec3{1.2f, 1.2f, 1}));
}

TEST_F(PopIns, FadeInRisesToOpaqueOverAppearTimeSquared) {
    anim->alphaChange = true;
    anim->appearTime = 2.0f;  // 120 steps of 1/30 s
    Image* image = GiveImage(items[0], Color::White());
    host->SetActive(true);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    tw.StepSeconds(2.0);
    // Half of 2 x 2 = 4 s. One step adds 1/120, about 0.008, so the tolerance allows two steps of
    // drift.
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    tw.StepSeconds(1.9);
    EXPECT_LT(image->color.a, 1.0f);
    tw.StepSeconds(0.2);
    EXPECT_NEAR(image->color.a, 1.0f, 1e-4f);
    // At 4.1 s the fade is over, and the extra steps must not carry alpha past 1.
    EXPECT_LE(image->color.a, 1.0f);
}

TEST_F(PopIns, LoopAndRefreshReplayTheSequence) {
    anim->inLoop = true;  // period: (0.5 + 0.3) x 3 = 2.4 s
    host->SetActive(true);
    tw.StepSeconds(2.3);
    EXPECT_EQ(Shown(), 3);
    // 2.45 s is 0.05 s into the second round, before its second turn at 2.7 s.
    tw.StepSeconds(0.15);
    EXPECT_LT(Shown(), 3) << "the loop started again";

    anim->inLoop = false;
    tw.StepSeconds(2.0);
    EXPECT_EQ(Shown(), 3);
    // The flag is a request: the next step clears it and starts over, with the first item shown in
    // that same step.
    anim->reFresh = true;
    tw.Step();
    EXPECT_FALSE(anim->reFresh);
    EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace henna::game
