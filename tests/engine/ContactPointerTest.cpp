/*
 * Checks contacts between colliders and the routing of presses, drags and taps, in a TestWorld
 * driven by hand. Probe components write the calls they get into a shared Journal, and the tests
 * count or compare its lines. Contacts are worked out within a frame, so a moved tool is followed
 * by a Step before the journal is looked at.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "tests/support/Probe.h"

namespace henna {
namespace {

using testing::Probe;
using Journal = std::vector<std::string>;

// Makes an object with a box collider at a position local to its parent. A Probe comes with it
// only when a journal is given, labelled with the object's name, so a line reads as receiver,
// event and other object: tool.Enter hair.
GameObject* Box(TestWorld& tw, const std::string& name, Vec2 at, Vec2 size, bool trigger,
                Journal* j = nullptr, GameObject* parent = nullptr) {
    GameObject* o = tw.Create(name, parent);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->transform().SetSize(size);
    o->AddComponent<BoxCollider2D>()->isTrigger = trigger;
    if (j) o->AddComponent<Probe>(j, name);
    return o;
}

TEST(Contacts, TriggerEnterIsReportedOnceToBothSidesWhenOverlapBegins) {
    Journal j;
    TestWorld tw;
    GameObject* tool = Box(tw, "tool", {100, 100}, {40, 40}, true, &j);
    Box(tw, "hair", {300, 100}, {20, 20}, false, &j);
    tw.Step(2);
    EXPECT_TRUE(j.empty() || std::find(j.begin(), j.end(), "tool.Enter hair") == j.end());
    tool->transform().SetLocalPosition({300, 100, 0});
    tw.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "tool.Enter hair"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "hair.Enter tool"), 1);
    tw.Step(5);  // staying on it reports nothing more
    EXPECT_EQ(std::count(j.begin(), j.end(), "tool.Enter hair"), 1);
    tool->transform().SetLocalPosition({100, 100, 0});
    // This step with the two apart ends the overlap. Without it the tool would be back before a
    // frame had seen it gone, and there would be no second Enter.
    tw.Step();
    tool->transform().SetLocalPosition({300, 100, 0});
    tw.Step();
    EXPECT_EQ(std::count(j.begin(), j.end(), "tool.Enter hair"), 2);
}

TEST(Contacts, DisabledColliderAndTwoPlainCollidersMakeNoContact) {
    Journal j;
    TestWorld tw;
    GameObject* tool = Box(tw, "tool", {100, 100}, {40, 40}, true, &j);
    GameObject* off = Box(tw, "off", {300, 100}, {20, 20}, false, &j);
    // The one trigger here later moves onto this disabled collider, while plain and plain2 overlap
    // from the start without either being a trigger.
    off->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Box(tw, "plain", {100, 300}, {20, 20}, false, &j);
    Box(tw, "plain2", {100, 300}, {20, 20}, false, &j);
    tw.Step();
    tool->transform().SetLocalPosition({300, 100, 0});
    tw.Step(2);
    EXPECT_TRUE(j.empty() || std::none_of(j.begin(), j.end(), [](auto& s) {
                    return s.find("Enter") != std::string::npos;
                }));
}

TEST(Contacts, DynamicBodyFallsEvenWithItsColliderOff) {
    TestWorld tw;
    GameObject* hair = Box(tw, "hair", {200, 200}, {10, 30}, false);
    auto* rb = hair->AddComponent<Rigidbody2D>();
    tw.Step(10);
    // Ten steps leave the body where it was, so the fall below comes from the change to Dynamic.
    EXPECT_FLOAT_EQ(hair->transform().position().y, 200.0f);
    hair->GetComponent<BoxCollider2D>()->SetEnabled(false);
    rb->SetBodyType(RigidbodyType2D::Dynamic);
    tw.StepSeconds(0.5);
    // World y grows downwards: from 200, half a second of falling must take it past 250.
    EXPECT_GT(hair->transform().position().y, 250.0f);
}

TEST(Pointer, PressGoesToTopmostHittableObjectAndDragsToThePressedOne) {
    Journal j;
    TestWorld tw;
    GameObject* back = tw.Create("back");
    back->transform().SetLocalPosition({200, 200, 0});
    back->transform().SetSize({200, 200});
    back->AddComponent<Image>()->raycastTarget = true;
    back->AddComponent<Probe>(&j, "back");
    GameObject* front = Box(tw, "front", {200, 200}, {50, 50}, false, &j);
    GameObject* plain = tw.Create("plain");  // no collider, no raycast image: never hit
    plain->transform().SetLocalPosition({200, 200, 0});
    plain->AddComponent<Probe>(&j, "plain");
    tw.Step();
    // Drops the lifecycle calls the probes have written so far, so the whole journal can be
    // compared with one pointer event.
    j.clear();
    tw.Press({200, 200});
    EXPECT_EQ(j, (Journal{"front.Down"}));
    tw.DragTo({400, 600}, 4);  // far outside: drags still go to the pressed object
    EXPECT_EQ(front->GetComponent<Probe>()->drags, 4);
    tw.Release();
    EXPECT_EQ(j.back(), "front.Up");
    // This point is inside back, which spans 100 to 300 on both axes, but outside front, which
    // spans 175 to 225.
    tw.Press({120, 120});
    EXPECT_EQ(j.back(), "back.Down");
    tw.Release();
}

TEST(Pointer, ScrollViewClipsItsContentAndScrollsOnDrag) {
    Journal j;
    TestWorld tw;
    GameObject* view = tw.Create("view");
    view->transform().SetLocalPosition({270, 800, 0});
    view->transform().SetSize({200, 100});
    view->AddComponent<Image>()->raycastTarget = true;  // the viewport catches drags
    view->AddComponent<ScrollRect>();
    GameObject* content = tw.Create("content", view);
    content->transform().SetSize({600, 100});
    GameObject* far =
        Box(tw, "far", {250, 0}, {80, 80}, false, &j, content);  // outside the viewport
    tw.Step();
    j.clear();
    // The view spans 170 to 370 across, and far is centred at 270 + 250 = 520, so the tap lands on
    // the clipped part of the content.
    tw.Tap({270 + 250, 800});
    EXPECT_TRUE(j.empty());
    tw.Press({300, 800});
    tw.DragTo({150, 800}, 4);
    tw.Release();
    EXPECT_LT(content->transform().localPosition().x, -100.0f);
    // The content is 600 wide in a view of 200, so from its centred start it can travel (600 -
    // 200) / 2 = 200 to either side before an edge comes into view.
    EXPECT_GE(content->transform().localPosition().x, -200.0f);
    // Asked for again because the scroll has moved far along with the content.
    const Vec2 c = TestWorld::CenterOf(far);
    tw.Tap(c);
    EXPECT_EQ(j.front(), "far.Down");
}

}  // namespace
}  // namespace henna
