// Several pointers at once: each finger's press, drags and release reach the object under
// that finger, and a component hears one finger at a time, so a second finger can neither
// grab nor drop what the first one holds.
#include "engine/input/PointerRouter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace henna {
namespace {

using Journal = std::vector<std::string>;

/// Writes down each pointer call with the pointer's id: "A.Down#1".
class FingerProbe : public Component {
  public:
    FingerProbe(Journal* journal, std::string name, bool handlesDrag = false)
        : journal_(journal), name_(std::move(name)), handlesDrag_(handlesDrag) {}
    void OnPointerDown(const PointerEvent& e) override { Note("Down", e); }
    void OnPointerDrag(const PointerEvent& e) override { Note("Drag", e); }
    void OnPointerUp(const PointerEvent& e) override { Note("Up", e); }
    [[nodiscard]] bool HandlesDrag() const override { return handlesDrag_; }

  private:
    void Note(const char* what, const PointerEvent& e) {
        journal_->push_back(name_ + "." + what + "#" + std::to_string(e.pointerId));
    }
    Journal* journal_;
    std::string name_;
    bool handlesDrag_;
};

/// A 100 x 100 press target centred at `at`, with a probe named `name`.
GameObject* Target(TestWorld& tw, Journal& j, const std::string& name, Vec2 at,
                   GameObject* parent = nullptr, bool handlesDrag = false) {
    GameObject* o = tw.Create(name, parent);
    o->transform().SetPosition({at.x, at.y, 0});
    o->transform().SetSize({100, 100});
    o->AddComponent<Image>()->raycastTarget = true;
    o->AddComponent<FingerProbe>(&j, name, handlesDrag);
    return o;
}

TEST(PointerFingers, EachFingerPressesDragsAndReleasesTheObjectUnderIt) {
    Journal j;
    TestWorld tw;
    GameObject* a = Target(tw, j, "A", {100, 100});
    GameObject* b = Target(tw, j, "B", {400, 100});
    PointerRouter& router = tw.world().pointer();
    tw.PushPointer(PointerKind::Down, {100, 100}, 1);
    tw.PushPointer(PointerKind::Down, {400, 100}, 2);
    tw.Step();
    EXPECT_EQ(router.downCount(), 2u);
    EXPECT_EQ(router.pressed(1), a);
    EXPECT_EQ(router.pressed(2), b);
    // Finger 2 moves onto A: its drags still go to B, the object it pressed.
    tw.PushPointer(PointerKind::Move, {110, 100}, 1);
    tw.PushPointer(PointerKind::Move, {100, 100}, 2);
    tw.PushPointer(PointerKind::Up, {110, 100}, 1);
    tw.Step();
    EXPECT_FALSE(router.isDown(1));
    EXPECT_TRUE(router.isDown());
    tw.PushPointer(PointerKind::Move, {120, 100}, 2);
    tw.PushPointer(PointerKind::Up, {120, 100}, 2);
    tw.Step();
    EXPECT_EQ(j, (Journal{"A.Down#1", "B.Down#2", "A.Drag#1", "B.Drag#2", "A.Up#1", "B.Drag#2",
                          "B.Up#2"}));
    EXPECT_FALSE(router.isDown());
    EXPECT_EQ(router.position(), (Vec2{120, 100}));
}

// What finger 1 holds, and where finger 2 then presses (canvas points), for the cases where
// finger 2 must pass something by.
struct HeldCase {
    const char* what;
    Vec2 second;     ///< where finger 2 presses
    Journal expect;  ///< every call, in order, for the whole sequence below
};

TEST(PointerFingers, ASecondFingerPassesByWhatTheFirstHolds) {
    // A list "L" that scrolls by dragging (a drag handler, like a scroll view) with two items;
    // finger 1 presses item 1, so it holds the item and the list's drags.
    const HeldCase cases[] = {
        {"the same item: finger 2 gets nothing at all",
         {100, 100},
         {"I1.Down#1", "L.Down#1", "I1.Drag#1", "L.Drag#1", "I1.Up#1", "L.Up#1"}},
        {"another item of the list: finger 2 presses it, but not the list",
         {100, 300},
         {"I1.Down#1", "L.Down#1", "I2.Down#2", "I1.Drag#1", "L.Drag#1", "I2.Drag#2", "I1.Up#1",
          "L.Up#1", "I2.Drag#2", "I2.Up#2"}},
        {"the list itself: its drag handler stays with finger 1",
         {100, 450},
         {"I1.Down#1", "L.Down#1", "I1.Drag#1", "L.Drag#1", "I1.Up#1", "L.Up#1"}},
    };
    for (const HeldCase& c : cases) {
        SCOPED_TRACE(c.what);
        Journal j;
        TestWorld tw;
        GameObject* list = tw.Create("L");
        list->transform().SetPosition({100, 250, 0});
        list->transform().SetSize({100, 500});
        list->AddComponent<Image>()->raycastTarget = true;
        list->AddComponent<FingerProbe>(&j, "L", /*handlesDrag=*/true);
        GameObject* item1 = Target(tw, j, "I1", {100, 100}, list);
        Target(tw, j, "I2", {100, 300}, list);
        PointerRouter& router = tw.world().pointer();

        tw.PushPointer(PointerKind::Down, {100, 100}, 1);
        tw.Step();
        tw.PushPointer(PointerKind::Down, c.second, 2);
        tw.Step();
        tw.PushPointer(PointerKind::Move, {100, 120}, 1);
        tw.PushPointer(PointerKind::Move, {c.second.x, c.second.y + 20}, 2);
        tw.Step();
        EXPECT_EQ(router.pressed(1), item1) << "finger 1 still holds its item";
        tw.PushPointer(PointerKind::Up, {100, 120}, 1);
        tw.Step();
        // Finger 2's press keeps passing by what finger 1 held, after finger 1 has gone.
        tw.PushPointer(PointerKind::Move, {c.second.x, c.second.y + 40}, 2);
        tw.PushPointer(PointerKind::Up, {c.second.x, c.second.y + 40}, 2);
        tw.Step();
        EXPECT_EQ(j, c.expect);
        EXPECT_FALSE(router.isDown());
    }
}

TEST(PointerFingers, OneFingerPressingAgainFinishesOnlyItsOwnPress) {
    Journal j;
    TestWorld tw;
    Target(tw, j, "A", {100, 100});
    Target(tw, j, "B", {400, 100});
    tw.PushPointer(PointerKind::Down, {100, 100}, 0);
    tw.PushPointer(PointerKind::Down, {400, 100}, 1);
    // The mouse's release was lost: its next press releases A first; finger 1 keeps B.
    tw.PushPointer(PointerKind::Down, {400, 100}, 0);
    tw.Step();
    EXPECT_EQ(j, (Journal{"A.Down#0", "B.Down#1", "A.Up#0"}));
    EXPECT_TRUE(tw.world().pointer().isDown(1));
}

TEST(PointerFingers, AButtonClicksForOneFingerAsForTheMouseAndOnlyForTheFingerOnIt) {
    TestWorld tw;
    GameObject* o = tw.Create("Button");
    o->transform().SetPosition({270, 480, 0});
    o->transform().SetSize({200, 100});
    o->AddComponent<Image>()->raycastTarget = true;
    auto* button = o->AddComponent<Button>();
    tw.Step();
    // A tap of finger 3, as a tap of the mouse.
    for (const int id : {0, 3}) {
        tw.PushPointer(PointerKind::Down, {270, 480}, id);
        tw.Step();
        tw.PushPointer(PointerKind::Up, {280, 485}, id);
        tw.Step();
    }
    EXPECT_EQ(button->clickCount(), 2);
    // Finger 1 presses; finger 2 taps it meanwhile: no click for finger 2, whose tap passes
    // it by, and finger 1's own release still clicks once.
    tw.PushPointer(PointerKind::Down, {270, 480}, 1);
    tw.Step();
    tw.PushPointer(PointerKind::Down, {300, 480}, 2);
    tw.Step();
    tw.PushPointer(PointerKind::Up, {300, 480}, 2);
    tw.Step();
    EXPECT_EQ(button->clickCount(), 2);
    tw.PushPointer(PointerKind::Up, {270, 480}, 1);
    tw.Step();
    EXPECT_EQ(button->clickCount(), 3);
}

TEST(PointerFingers, PressesOfMorePointersThanAnyScreenHasAreDropped) {
    Journal j;
    TestWorld tw;
    Target(tw, j, "A", {100, 100});
    PointerRouter& router = tw.world().pointer();
    // A made-up recording: pointers that press far away and never lift.
    for (int id = 1; id <= 1000; ++id)
        tw.PushPointer(PointerKind::Down, {400, 800}, id);
    tw.Step();
    EXPECT_EQ(router.downCount(), PointerRouter::kMaxPointersDown);
    tw.PushPointer(PointerKind::Down, {100, 100}, 5000);
    tw.PushPointer(PointerKind::Up, {100, 100}, 5000);
    // A pointer already down still lifts and presses again.
    tw.PushPointer(PointerKind::Up, {400, 800}, 1);
    tw.PushPointer(PointerKind::Down, {100, 100}, 1);
    tw.Step();
    EXPECT_EQ(j, (Journal{"A.Down#1"}));
}

}  // namespace
}  // namespace henna
