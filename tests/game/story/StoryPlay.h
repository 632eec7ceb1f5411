// StoryPlay: plays makeover tools the way a player does, through the test world's pointer:
// press on the tool's working end, drag it in straight lines, release. Contacts come from
// the real 2D contact step.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/input/PointerRouter.h"
#include "engine/physics/Collider2D.h"
#include "engine/testing/TestWorld.h"

namespace henna::game::testing {

/// Where to press a tool: the centre of its trigger (the point that must reach the target).
inline Vec2 GripOf(const GameObject* tool) {
    auto* box = tool->GetComponent<BoxCollider2D>();
    return box ? box->worldRect().center : TestWorld::CenterOf(tool);
}

/// Centre of a target's collider (or of its rectangle when it has none).
inline Vec2 TargetPoint(const GameObject* target) {
    auto* box = target->GetComponent<BoxCollider2D>();
    return box ? box->worldRect().center : TestWorld::CenterOf(target);
}

/// The target is the topmost pressable object at its own centre: nothing clear lies over it.
inline void ExpectReachable(TestWorld& tw, const GameObject* target) {
    const GameObject* top = tw.world().pointer().HitTest(TargetPoint(target));
    EXPECT_EQ(top, target) << target->Path() << " is covered by "
                           << (top ? top->Path() : std::string("nothing"));
}

/// A point straight below `target` where `tool`'s trigger no longer touches it.
inline Vec2 BelowTarget(const GameObject* target, const GameObject* tool) {
    const Rect t = target->GetComponent<BoxCollider2D>()->worldRect();
    const Rect k = tool->GetComponent<BoxCollider2D>()->worldRect();
    return {t.center.x, t.bottom() + k.size.y * 0.5f + 12.0f};
}

/// Presses on the tool (checking the press reaches it), drags through `points`, releases.
inline void DragThrough(TestWorld& tw, const GameObject* tool, std::initializer_list<Vec2> points) {
    const Vec2 grip = GripOf(tool);
    ASSERT_EQ(tw.world().pointer().HitTest(grip), tool) << tool->name() << " is covered";
    tw.Press(grip);
    for (Vec2 p : points)
        tw.DragTo(p, 6);
    tw.Release();
}

/// Strokes the tool onto `target` and back off again, one contact per stroke, until the tool
/// switches itself off or `maxStrokes` is reached. Returns the strokes made.
inline int StrokeUntilDone(TestWorld& tw, GameObject* tool, const GameObject* target,
                           int maxStrokes = 100) {
    const Vec2 grip = GripOf(tool);
    EXPECT_EQ(tw.world().pointer().HitTest(grip), tool) << tool->name() << " is covered";
    const Vec2 on = TargetPoint(target);
    const Vec2 off = BelowTarget(target, tool);
    tw.Press(grip);
    tw.DragTo(off, 6);
    int strokes = 0;
    while (strokes < maxStrokes) {
        tw.DragTo(on, 3);
        ++strokes;
        if (!tool->activeInHierarchy()) break;
        tw.DragTo(off, 3);
    }
    tw.Release();
    return strokes;
}

}  // namespace henna::game::testing
