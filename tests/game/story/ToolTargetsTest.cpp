// Where a tool is lifted off a colour layer (by the bot or by tap-to-apply) so that its next
// touch begins a new contact.
#include "game/story/ToolTargets.h"

#include <gtest/gtest.h>

namespace henna::game {
namespace {

struct ClearCase {
    const char* name;
    Rect target;
    Vec2 toolSize;
    Vec2 toward;
    Vec2 expected;
};

TEST(ToolTargets, ClearOfIsTheNearestFreePlaceTowardTheTray) {
    const ClearCase cases[] = {
        {"below", {{100, 100}, {100, 100}}, {20, 20}, {100, 300}, {100, 168}},
        {"right", {{100, 100}, {100, 100}}, {20, 20}, {300, 100}, {168, 100}},
        {"diagonal", {{100, 100}, {100, 100}}, {20, 20}, {300, 300}, {168, 168}},
        {"on the centre: up", {{100, 100}, {100, 100}}, {20, 20}, {100, 100}, {100, 32}},
        // A wide, flat layer is left through its near edge even when the tray lies aside.
        {"wide layer", {{0, 0}, {300, 40}}, {20, 20}, {10, 100}, {3.8f, 38.0f}},
    };
    for (const ClearCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 p = ClearOf(c.target, c.toolSize, UnitOrUp(c.toward - c.target.center), 8.0f);
        EXPECT_NEAR(p.x, c.expected.x, 0.05f);
        EXPECT_NEAR(p.y, c.expected.y, 0.05f);
        EXPECT_FALSE(RectsOverlap(Rect{p, c.toolSize}, c.target));
    }
}

TEST(ToolTargets, RectanglesThatOnlyShareAnEdgeDoNotOverlap) {
    EXPECT_TRUE(RectsOverlap({{0, 0}, {10, 10}}, {{9, 0}, {10, 10}}));
    EXPECT_FALSE(RectsOverlap({{0, 0}, {10, 10}}, {{10, 0}, {10, 10}}));
    EXPECT_FALSE(RectsOverlap({{0, 0}, {10, 10}}, {{0, 10.5f}, {10, 10}}));
}

}  // namespace
}  // namespace henna::game
