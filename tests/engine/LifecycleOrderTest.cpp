// The order of lifecycle calls within a frame when components change one another from their
// Start or Update: what runs in this frame, what waits for the next one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

using Journal = std::vector<std::string>;

// Writes down every call it gets; a test can hang an action on its Start or Update.
class Actor : public Component {
  public:
    Actor(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Both hooks are optional and work once: the actor empties a hook as it calls it.
    std::function<void()> onStart;
    std::function<void()> onUpdate;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        // The exchange empties the member before the action runs. The action lives on in the
        // temporary, so it may hang a new hook on the same actor without losing it, and a later
        // call finds nothing to repeat.
        if (onStart) std::exchange(onStart, nullptr)();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) std::exchange(onUpdate, nullptr)();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* what) { journal_.push_back(label_ + "." + what); }
    // Not owned. The journal has to stay alive as long as the actor can be called, so the tests
    // declare j before tw and it is destroyed after the world.
    Journal& journal_;
    std::string label_;
};

// Gives the actor an object of its own with the same label. On an active object Awake and OnEnable
// are written before this returns, Start not until a frame runs.
Actor* AddActor(TestWorld& tw, Journal& j, const std::string& label, GameObject* parent = nullptr) {
    return tw.Create(label, parent)->AddComponent<Actor>(j, label);
}

// Runs one frame and returns what it wrote down.
Journal Frame(TestWorld& tw, Journal& j) {
    // Drops the lines written while setting up, so a caller compares this frame's calls alone.
    j.clear();
    tw.Step();
    return j;
}

TEST(LifecycleOrder, UpdatesRunInTheOrderTheComponentsWereAdded) {
    Journal j;
    TestWorld tw;
    // The objects are made in an order unlike that of the components: by creation the updates
    // would run 2, 4, 1, 3 and down the tree 2, 4, 3, 1, so 1, 2, 3, 4 can come only from the
    // order of adding.
    GameObject* b = tw.Create("B");
    GameObject* a = tw.Create("A");
    GameObject* c = tw.Create("C", b);
    a->AddComponent<Actor>(j, "1");
    auto* second = b->AddComponent<Actor>(j, "2");
    c->AddComponent<Actor>(j, "3");
    b->AddComponent<Actor>(j, "4");
    // Gets the Starts out of the way, so the frame compared next holds nothing but updates.
    tw.Step();
    EXPECT_EQ(Frame(tw, j), (Journal{"1.Update", "2.Update", "3.Update", "4.Update"}));

    tw.world().Destroy(second);
    tw.Step();
    a->AddComponent<Actor>(j, "5");
    // Starts form a pass of their own ahead of the updates, so 5.Start comes first although its
    // Update comes last.
    EXPECT_EQ(Frame(tw, j), (Journal{"5.Start", "1.Update", "3.Update", "4.Update", "5.Update"}))
        << "the destroyed one is gone, the new one comes last";
}

// Three started actors, created in this order; `self` acts on the others from its Update.
struct Cast {
    TestWorld& tw;
    Journal& j;
    Actor* first;
    Actor* self;
    // Sits under a holder object, unlike the other two, so a case can switch off its parent
    // without touching them.
    Actor* later;
    GameObject* hidden;  // an inactive root
};

struct UpdateCase {
    const char* name;
    // May be null. When set, it is followed by a frame of its own, so its effects are settled and
    // not part of thisFrame.
    std::function<void(Cast&)> setUp;  // before the frame
    std::function<void(Cast&)> act;    // in self's Update
    // Includes the calls the action sets off, at the point in the pass where they happen.
    Journal thisFrame;
    Journal nextFrame;
};

TEST(LifecycleOrder, ChangesMadeDuringAnUpdate) {
    const Journal all{"first.Update", "self.Update", "later.Update"};
    // Updates run in the order first, self, later, with self acting in the middle. What it does to
    // later still counts in this pass, while first has had its turn, so a change there shows in
    // the next frame. Destruction waits for the end of the frame, so a destroyed later one still
    // updates, whereas a disabled one is skipped at once. An added actor gets Awake and OnEnable
    // on the spot but its Start a frame later.
    const std::vector<UpdateCase> cases = {
        {"disabling a later one skips it at once",
         nullptr,
         [](Cast& c) { c.later->SetEnabled(false); },
         {"first.Update", "self.Update", "later.OnDisable"},
         {"first.Update", "self.Update"}},
        {"disabling an earlier one stops it from the next frame",
         nullptr,
         [](Cast& c) { c.first->SetEnabled(false); },
         {"first.Update", "self.Update", "first.OnDisable", "later.Update"},
         {"self.Update", "later.Update"}},
        {"enabling a later, started one updates it in this frame",
         [](Cast& c) { c.later->SetEnabled(false); },
         [](Cast& c) { c.later->SetEnabled(true); },
         {"first.Update", "self.Update", "later.OnEnable", "later.Update"},
         all},
        {"enabling an earlier, started one updates it from the next frame",
         [](Cast& c) { c.first->SetEnabled(false); },
         [](Cast& c) { c.first->SetEnabled(true); },
         {"self.Update", "first.OnEnable", "later.Update"},
         all},
        {"destroying a later one still lets it update in this frame",
         nullptr,
         [](Cast& c) { c.tw.world().Destroy(&c.later->gameObject()); },
         {"first.Update", "self.Update", "later.Update", "later.OnDisable", "later.OnDestroy"},
         {"first.Update", "self.Update"}},
        {"destroying its own object ends it at the end of the frame",
         nullptr,
         [](Cast& c) { c.tw.world().Destroy(&c.self->gameObject()); },
         {"first.Update", "self.Update", "later.Update", "self.OnDisable", "self.OnDestroy"},
         {"first.Update", "later.Update"}},
        {"deactivating the parent of a later one skips it at once",
         nullptr,
         [](Cast& c) { c.later->gameObject().parent()->SetActive(false); },
         {"first.Update", "self.Update", "later.OnDisable"},
         {"first.Update", "self.Update"}},
        {"reparenting a later one under an inactive parent skips it at once",
         nullptr,
         [](Cast& c) { c.later->gameObject().SetParent(c.hidden); },
         {"first.Update", "self.Update", "later.OnDisable"},
         {"first.Update", "self.Update"}},
        {"reparenting a later one out of an inactive parent updates it in this frame",
         [](Cast& c) { c.later->gameObject().SetParent(c.hidden); },
         [](Cast& c) { c.later->gameObject().SetParent(nullptr); },
         {"first.Update", "self.Update", "later.OnEnable", "later.Update"},
         all},
        {"a component added by an Update starts in the next frame",
         nullptr,
         [](Cast& c) { AddActor(c.tw, c.j, "added"); },
         {"first.Update", "self.Update", "added.Awake", "added.OnEnable", "later.Update"},
         {"added.Start", "first.Update", "self.Update", "later.Update", "added.Update"}},
    };
    for (const UpdateCase& k : cases) {
        SCOPED_TRACE(k.name);
        Journal j;
        TestWorld tw;
        GameObject* hidden = tw.Create("Hidden");
        hidden->SetActive(false);
        GameObject* holder = tw.Create("Holder");
        // Braces evaluate their entries from left to right, so first, self and later are added in
        // that order, on which the expected journals rest.
        Cast cast{tw,
                  j,
                  AddActor(tw, j, "first"),
                  AddActor(tw, j, "self"),
                  AddActor(tw, j, "later", holder),
                  hidden};
        // Lets all three actors start before a case begins, so no Start of theirs turns up in the
        // compared frames.
        tw.Step(2);
        if (k.setUp) {
            k.setUp(cast);
            tw.Step();
        }
        // Hung on only after the set-up frame, or it would be used up there. It also runs once, so
        // nextFrame shows the lasting effect alone.
        cast.self->onUpdate = [&] { k.act(cast); };
        EXPECT_EQ(Frame(tw, j), k.thisFrame);
        EXPECT_EQ(Frame(tw, j), k.nextFrame);
    }
}

TEST(LifecycleOrder, ChangesMadeDuringAStart) {
    Journal j;
    TestWorld tw;
    Actor* early = AddActor(tw, j, "early");
    early->SetEnabled(false);
    Actor* starter = AddActor(tw, j, "starter");
    Actor* late = AddActor(tw, j, "late");
    late->SetEnabled(false);
    // Neither early nor late has started yet, as both were switched off before their first frame.
    // They were added on either side of the starter, which makes the difference below.
    starter->onStart = [&] {
        AddActor(tw, j, "added");
        early->SetEnabled(true);
        late->SetEnabled(true);
    };
    // The start pass follows the order of adding. When the starter acts, early's place has gone
    // by, so it neither starts nor updates until the next frame, while late and added are still
    // ahead and do both in this one.
    EXPECT_EQ(Frame(tw, j), (Journal{"starter.Start", "added.Awake", "added.OnEnable",
                                     "early.OnEnable", "late.OnEnable", "late.Start", "added.Start",
                                     "starter.Update", "late.Update", "added.Update"}))
        << "components enabled or added by a Start start in the same pass when they came later";
    EXPECT_EQ(Frame(tw, j), (Journal{"early.Start", "early.Update", "starter.Update", "late.Update",
                                     "added.Update"}));
}

TEST(LifecycleOrder, StartsFollowTheOrderOfAddingNotOfEnabling) {
    Journal j;
    TestWorld tw;
    Actor* a = AddActor(tw, j, "a");
    Actor* b = AddActor(tw, j, "b");
    a->SetEnabled(false);
    b->SetEnabled(false);
    tw.Step();
    // Enabled back to front, so a start order taken from enabling would give b before a.
    b->SetEnabled(true);
    a->SetEnabled(true);
    EXPECT_EQ(Frame(tw, j), (Journal{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

// However a component type comes by its Update, the frame runs it; one without runs Start only.
class UpdatesInBase : public Component {
  public:
    int updates = 0;
    void Update() override { ++updates; }
};
// Has no Update of its own, so the frame must also find one that comes from a base class.
class InheritsUpdate final : public UpdatesInBase {};
// The override is private here: it cannot be called by name through this type from outside, but a
// virtual call through Component still reaches it.
class HidesUpdate final : public Component {
  public:
    int updates = 0;

  private:
    void Update() override { ++updates; }
};
class StartsOnly final : public Component {
  public:
    int starts = 0;
    void Start() override { ++starts; }
};

TEST(LifecycleOrder, EveryWayOfOverridingUpdateIsUpdated) {
    TestWorld tw;
    GameObject* o = tw.Create("O");
    auto* inherited = o->AddComponent<InheritsUpdate>();
    auto* hidden = o->AddComponent<HidesUpdate>();
    auto* startsOnly = o->AddComponent<StartsOnly>();
    tw.Step(3);
    // Three frames give three updates, so the frame in which a component starts already updates
    // it.
    EXPECT_EQ(inherited->updates, 3);
    EXPECT_EQ(hidden->updates, 3);
    EXPECT_EQ(startsOnly->starts, 1);
}

}  // namespace
}  // namespace henna
