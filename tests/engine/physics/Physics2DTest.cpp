#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"
#include "tests/support/Probe.h"

namespace henna {
namespace {

using testing::Probe;

GameObject* Box(TestWorld& tw, const std::string& name, Vec2 at, bool trigger,
                std::vector<std::string>* journal) {
    GameObject* o = tw.Create(name);
    o->transform().SetLocalPosition({at.x, at.y, 0});
    o->transform().SetSize({20, 20});
    o->AddComponent<BoxCollider2D>()->isTrigger = trigger;
    o->AddComponent<Probe>(journal, name);
    return o;
}

TEST(Physics2D, ContactsBeginAfterEverythingHasStoodStillForLong) {
    // Nothing moves for seconds (a player looking at the scene), then a tool is dragged over
    // several targets one after another: each overlap must still be reported.
    std::vector<std::string> journal;
    TestWorld tw;
    GameObject* tool = Box(tw, "tool", {50, 50}, true, &journal);
    for (int i = 0; i < 4; ++i)
        Box(tw, "hair" + std::to_string(i), {200.0f + 100.0f * i, 400}, false, &journal);
    tw.StepSeconds(5.0);
    for (int i = 0; i < 4; ++i) {
        tool->transform().SetLocalPosition({200.0f + 100.0f * i, 400, 0});
        tw.Step(3);
        tw.StepSeconds(1.0);  // and a pause between targets
    }
    for (int i = 0; i < 4; ++i) {
        const std::string hair = "hair" + std::to_string(i);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "tool.Enter " + hair), 1) << hair;
    }
}

// A colour layer is one object with several patches (trigger-free colliders with gaps between
// them): a tool swept across it begins a contact at each patch, and again at a patch it left
// and came back to, while the patches never touch one another.
TEST(Physics2D, EachColliderOfAnObjectBeginsItsOwnContact) {
    std::vector<std::string> journal;
    TestWorld tw;
    GameObject* tool = Box(tw, "tool", {50, 50}, true, &journal);
    GameObject* layer = tw.Create("layer");
    layer->transform().SetLocalPosition({300, 400, 0});
    layer->transform().SetSize({300, 60});
    for (float x : {-100.0f, 0.0f, 100.0f}) {
        auto* patch = layer->AddComponent<BoxCollider2D>();
        patch->size = {60, 60};
        patch->offset = {x, 0};
    }
    layer->AddComponent<Probe>(&journal, "layer");
    std::vector<BoxCollider2D*> patches;
    layer->GetComponents(patches);
    ASSERT_EQ(patches.size(), 3u);
    tw.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "layer.Enter layer"), 0)
        << "an object's own colliders make no contacts";

    auto sweep = [&](float from, float to) {
        for (int k = 0; k <= 30; ++k) {
            tool->transform().SetLocalPosition({from + (to - from) * k / 30.0f, 400, 0});
            tw.Step();
        }
    };
    const auto enters = [&] {
        return std::count(journal.begin(), journal.end(), "tool.Enter layer");
    };
    sweep(120, 480);
    EXPECT_EQ(enters(), 3) << "one contact per patch crossed";
    sweep(480, 120);
    EXPECT_EQ(enters(), 6) << "and again on the way back";
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "layer.Enter tool"), 6);

    patches[1]->SetEnabled(false);
    sweep(120, 480);
    EXPECT_EQ(enters(), 8) << "a switched-off patch takes no part";
}

}  // namespace
}  // namespace henna

namespace henna {
namespace {

// A box stands where its transform and every one above it put it: a change anywhere up the
// chain (a move, a scale, a new parent) or of the collider itself moves it, however long all of
// it stood still before.
TEST(Physics2D, ABoxFollowsEveryChangeAboveIt) {
    std::vector<std::string> journal;
    TestWorld tw;
    GameObject* holder = tw.Create("holder");
    GameObject* arm = tw.Create("arm", holder);
    GameObject* tool = tw.Create("tool", arm);
    tool->transform().SetLocalPosition({50, 0, 0});
    tool->transform().SetSize({20, 20});
    auto* box = tool->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    tool->AddComponent<Probe>(&journal, "tool");
    GameObject* elsewhere = tw.Create("elsewhere");
    elsewhere->transform().SetLocalPosition({0, 600, 0});

    struct Case {
        const char* what;
        Vec2 target;  // where the tool's box lands after the change
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"its grandparent moves",
         {350, 0},
         [&] {
             holder->transform().SetLocalPosition({300, 0, 0});
         }},
        {"its parent grows",
         {450, 0},
         [&] {
             arm->transform().SetLocalScale({3, 3, 1});
         }},
        {"its parent gets a new parent", {150, 600}, [&] { arm->SetParent(elsewhere); }},
        {"the collider's offset",
         {150, 900},
         [&] {
             box->offset = {0, 100};
         }},
        {"the collider's size",
         {400, 900},
         [&] {
             box->size = {200, 20};
         }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        Box(tw, "target" + std::to_string(i), cases[i].target, false, &journal);
    tw.StepSeconds(1.0);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].change();
        tw.Step(2);
        EXPECT_EQ(
            std::count(journal.begin(), journal.end(), "tool.Enter target" + std::to_string(i)), 1)
            << cases[i].what;
        tw.StepSeconds(1.0);  // everything stands still again
    }
}

TEST(Physics2D, CollidersOfOneGroupNeverMeetButMeetEveryoneElse) {
    std::vector<std::string> journal;
    TestWorld tw;
    GameObject* a = Box(tw, "a", {100, 100}, true, &journal);
    GameObject* b = Box(tw, "b", {105, 100}, true, &journal);
    GameObject* c = Box(tw, "c", {110, 100}, true, &journal);
    a->GetComponent<BoxCollider2D>()->group = 1;
    b->GetComponent<BoxCollider2D>()->group = 1;
    c->GetComponent<BoxCollider2D>()->group = 2;
    tw.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Enter b"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Enter c"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "b.Enter c"), 1);
    // Leaving the group lets the pair meet.
    b->GetComponent<BoxCollider2D>()->group = 0;
    tw.Step(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.Enter b"), 1);
}

}  // namespace
}  // namespace henna
