// A tool dragged by one finger belongs to that finger: whatever a second finger does, on the
// tool or beside it, the tool neither jumps to it, nor goes back to its tray, nor sets off by
// itself as if tapped; the first finger carries on and finishes the treatment.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/story/Drag.h"

namespace henna::game {
namespace {

constexpr Vec2 kRest{270, 820};

struct TweezerWithHairs {
    TweezerWithHairs() {
        for (int i = 0; i < 3; ++i) {
            GameObject* hair = tw.Create("Hair" + std::to_string(i));
            hair->SetTag("EyeBrow");
            hair->transform().SetPosition({180.0f + 90.0f * i, 300, 0});
            hair->transform().SetSize({20, 30});
            hair->AddComponent<BoxCollider2D>();
            hairs[i] = hair;
        }
        GameObject* o = tw.Create("Tweezer");
        o->SetTag("Tweezer");
        o->transform().SetPosition({kRest.x, kRest.y, 0});
        o->transform().SetSize({40, 40});
        o->AddComponent<Image>()->raycastTarget = true;
        o->AddComponent<BoxCollider2D>()->isTrigger = true;
        tool = o->AddComponent<Drag>();
        tool->totalTriggers = 3;
        tw.Step(2);
    }
    /// Moves finger `id` from `from` to `to` in `steps` frames.
    void Slide(int id, Vec2 from, Vec2 to, int steps = 6) {
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            tw.PushPointer(PointerKind::Move,
                           {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, id);
            tw.Step();
        }
    }
    [[nodiscard]] Vec2 At() const { return TestWorld::CenterOf(&tool->gameObject()); }
    [[nodiscard]] int Plucked() const {
        int n = 0;
        for (GameObject* hair : hairs)
            n += hair->GetComponent<BoxCollider2D>()->enabled() ? 0 : 1;
        return n;
    }

    TestWorld tw;
    GameObject* hairs[3] = {};
    Drag* tool = nullptr;
};

struct SecondFinger {
    const char* what;
    bool onTheTool;  ///< presses where the tool is (else on bare canvas)
    bool slides;     ///< drags away before lifting (else a quick tap)
};

TEST(ToolFingers, ASecondFingerNeverMovesDropsOrTapsTheDraggedTool) {
    const SecondFinger cases[] = {
        {"taps the tool", true, false},
        {"presses the tool and drags away", true, true},
        {"taps beside it", false, false},
        {"drags beside it", false, true},
    };
    for (const SecondFinger& c : cases) {
        SCOPED_TRACE(c.what);
        TweezerWithHairs t;
        // Finger 1 takes the tweezer up to the first hair.
        t.tw.PushPointer(PointerKind::Down, kRest, 1);
        t.tw.Step();
        const Vec2 firstHair = TestWorld::CenterOf(t.hairs[0]);
        t.Slide(1, kRest, firstHair);
        ASSERT_EQ(t.Plucked(), 1);
        const Vec2 held = t.At();

        const Vec2 press = c.onTheTool ? held : Vec2{450, 600};
        t.tw.PushPointer(PointerKind::Down, press, 2);
        t.tw.Step();
        const Vec2 lift = c.slides ? Vec2{60, 120} : press;
        if (c.slides) t.Slide(2, press, lift);
        t.tw.PushPointer(PointerKind::Up, lift, 2);
        t.tw.Step();
        EXPECT_EQ(t.At(), held) << "the tool stays under finger 1";
        EXPECT_FALSE(t.tool->goingByItself());
        t.tw.StepSeconds(0.5);
        EXPECT_EQ(t.At(), held);

        // Finger 1 carries on through the other two hairs and finishes.
        const Vec2 second = TestWorld::CenterOf(t.hairs[1]);
        const Vec2 third = TestWorld::CenterOf(t.hairs[2]);
        t.Slide(1, firstHair, {second.x, second.y + 80});
        t.Slide(1, {second.x, second.y + 80}, second);
        t.Slide(1, second, {third.x, third.y + 80});
        t.Slide(1, {third.x, third.y + 80}, third);
        t.tw.PushPointer(PointerKind::Up, third, 1);
        t.tw.Step();
        EXPECT_EQ(t.Plucked(), 3);
        EXPECT_TRUE(t.tool->taskDone);
    }
}

}  // namespace
}  // namespace henna::game
