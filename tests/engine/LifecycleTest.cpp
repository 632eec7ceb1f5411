/*
 * Checks which lifecycle calls a component gets as it and its object are activated, disabled and
 * destroyed, what becomes of references and of the component list after a destruction, and how a
 * child's transform follows its parent. Probe writes its calls into a Journal under the label p
 * and counts its updates apart from it. Destruction is carried out at the end of a frame, so the
 * tests step once between asking for it and looking for its effects.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/Probe.h"

namespace henna {
namespace {

using testing::Probe;
using Journal = std::vector<std::string>;

TEST(Lifecycle, AwakeEnableStartUpdateInOrder) {
    Journal j;
    TestWorld tw;
    GameObject* o = tw.Create("A");
    auto* p = o->AddComponent<Probe>(&j);
    // On an active object AddComponent itself makes these two calls; Start waits for the first
    // frame.
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"}));
    EXPECT_EQ(p->updates, 0);
    tw.Step();
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.Start"}));
    EXPECT_EQ(p->updates, 1);
    tw.Step(2);
    EXPECT_EQ(p->updates, 3);
}

TEST(Lifecycle, InactiveObjectWaitsForActivationOfItsParent) {
    Journal j;
    TestWorld tw;
    GameObject* parent = tw.Create("Parent");
    parent->SetActive(false);
    GameObject* child = tw.Create("Child", parent);
    auto* p = child->AddComponent<Probe>(&j);
    tw.Step();
    // An inactive parent holds back even Awake, although the child itself was never switched off.
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // SetActive makes the calls held back before it returns, without a frame in between.
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable"}));
    tw.Step();
    EXPECT_EQ(p->updates, 1);

    parent->SetActive(false);
    EXPECT_EQ(j.back(), "p.OnDisable");
    tw.Step();
    EXPECT_EQ(p->updates, 1);
    parent->SetActive(true);
    EXPECT_EQ(j.back(), "p.OnEnable");
    // Switching the parent on a second time repeats OnEnable but neither Awake nor Start.
    EXPECT_EQ(std::count(j.begin(), j.end(), "p.Awake"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "p.Start"), 1);
}

TEST(Lifecycle, DisabledComponentGetsAwakeButNotEnableOrUpdate) {
    Journal j;
    TestWorld tw;
    GameObject* o = tw.Create("A");
    o->SetActive(false);
    auto* p = o->AddComponent<Probe>(&j);
    // Switched off while the object is still inactive. On an active object AddComponent would have
    // called OnEnable before this line could run.
    p->SetEnabled(false);
    o->SetActive(true);
    tw.Step();
    EXPECT_EQ(j, (Journal{"p.Awake"}));
    p->SetEnabled(true);
    tw.Step();
    EXPECT_EQ(j, (Journal{"p.Awake", "p.OnEnable", "p.Start"}));
    EXPECT_EQ(p->updates, 1);
}

TEST(Lifecycle, DestroyIsDeferredAndReferencesGoEmpty) {
    Journal j;
    TestWorld tw;
    GameObject* o = tw.Create("A");
    GameObject* child = tw.Create("B", o);
    auto* p = child->AddComponent<Probe>(&j);
    Ref<GameObject> ref(o);
    Ref<Probe> probeRef(p);
    tw.Step();
    tw.world().Destroy(o);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    EXPECT_TRUE(o->destroyPending());
    tw.Step();
    EXPECT_FALSE(ref);
    // Destroying the parent takes the child and its components along, so a reference to a
    // component further down goes empty too.
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(j.back(), "p.OnDestroy");
    EXPECT_EQ(j[j.size() - 2], "p.OnDisable");
    EXPECT_EQ(tw.Find("/A"), nullptr);
}

TEST(Lifecycle, StaleIdNeverResolvesToANewObject) {
    TestWorld tw;
    Ref<GameObject> old(tw.Create("Old"));
    tw.world().Destroy(old.get());
    tw.Step();
    // The freed slot is reused by the next object; the old handle must stay empty.
    GameObject* fresh = tw.Create("Fresh");
    // Shows that the slot really was reused, without which the next check would prove little. An
    // id therefore has to tell the occupants of one slot apart by more than its index.
    EXPECT_EQ(fresh->id().index, old.id().index);
    EXPECT_FALSE(old);
}

TEST(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    Journal j;
    TestWorld tw;
    GameObject* o = tw.Create("A");
    auto* p = o->AddComponent<Probe>(&j);
    tw.world().Destroy(p);
    tw.Step();
    EXPECT_EQ(o->GetComponent<Probe>(), nullptr);
    EXPECT_NE(tw.Find("/A"), nullptr);
    EXPECT_EQ(j.back(), "p.OnDestroy");
}

// The tree's list of live components loses exactly the destroyed ones and keeps the others in
// the order they were added, whether a whole subtree goes or a single component.
TEST(Lifecycle, TheComponentListKeepsExactlyTheLiveOnesInOrder) {
    TestWorld tw;
    GameObject* a = tw.Create("A");
    GameObject* b = tw.Create("B");
    GameObject* child = tw.Create("Child", b);
    std::vector<Component*> all;
    for (GameObject* o : {a, child, b, a, child})
        all.push_back(o->AddComponent<Probe>());
    // The five probes sit on a, child, b, a and child. This removes the second one on a, and
    // destroying b takes its own and both on child, which leaves all[0]. The other pointers kept
    // in all are stale from then on and are not followed.
    tw.world().Destroy(all[3]);
    tw.world().Destroy(b);
    tw.Step();
    EXPECT_EQ(tw.world().components(), (std::vector<Component*>{all[0]}));
    all.push_back(a->AddComponent<Probe>());
    EXPECT_EQ(tw.world().components(), (std::vector<Component*>{all[0], all[5]}));
}

TEST(Transform, ChildPositionFollowsParentScaleAndOffset) {
    TestWorld tw;
    GameObject* parent = tw.Create("P");
    parent->transform().SetLocalPosition({100, 200, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = tw.Create("C", parent);
    child->transform().SetLocalPosition({10, -5, 0});
    child->transform().SetSize({20, 10});
    // The offset is scaled before the parent's position is added: 100 + 2 * 10 = 120 and 200 + 2 *
    // -5 = 190.
    EXPECT_EQ(child->transform().position(), (Vec3{120, 190, 0}));
    EXPECT_EQ(child->transform().worldRect().size, (Vec2{40, 20}));
    child->transform().SetPosition({0, 0, 0});
    // The same sum backwards: (0 - 100) / 2 = -50 and (0 - 200) / 2 = -100.
    EXPECT_EQ(child->transform().localPosition(), (Vec3{-50, -100, 0}));
    EXPECT_EQ(child->Path(), "/P/C");
    EXPECT_EQ(tw.Find("/P/C"), child);
}

}  // namespace
}  // namespace henna
