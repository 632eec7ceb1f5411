#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace henna
