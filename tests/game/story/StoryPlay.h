// StoryPlay: plays makeover tools the way a player does, through the test world's pointer:
// press on the tool's working end, drag it in straight lines, release. Contacts come from
// the real 2D contact step.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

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

/// The target is the topmost pressable object at its own centre, or for a layer of patches at
/// the centre of one of them: nothing clear lies over all of it.
inline void ExpectReachable(TestWorld& tw, const GameObject* target) {
    std::vector<BoxCollider2D*> boxes;
    target->GetComponents(boxes);
    const GameObject* top = tw.world().pointer().HitTest(TargetPoint(target));
    for (const BoxCollider2D* box : boxes) {
        if (top == target) break;
        top = tw.world().pointer().HitTest(box->worldRect().center);
    }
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

/// The rectangle around every enabled collider of `target` (a colour layer is a grid of them).
inline Rect ColliderBounds(const GameObject* target) {
    std::vector<BoxCollider2D*> boxes;
    target->GetComponents(boxes);
    float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
    for (BoxCollider2D* box : boxes) {
        const Rect w = box->worldRect();
        l = std::min(l, w.left());
        t = std::min(t, w.top());
        r = std::max(r, w.right());
        b = std::max(b, w.bottom());
    }
    if (boxes.empty()) return target->transform().worldRect();
    return {{(l + r) / 2, (t + b) / 2}, {r - l, b - t}};
}

/// Scrubs a tool across a layer as a player does: held, it is moved in straight horizontal
/// strokes from one side of the layer to the other and back, each a little lower than the
/// last (top, middle, bottom, then from the top again), staying on the screen.
class Scrub {
  public:
    Scrub(TestWorld& tw, GameObject* tool, const GameObject* layer)
        : tw_(tw), tool_(tool), area_(ColliderBounds(layer)) {
        const Vec2 grip = GripOf(tool);
        EXPECT_EQ(tw.world().pointer().HitTest(grip), tool) << tool->name() << " is covered";
        const float half = tool->GetComponent<BoxCollider2D>()->worldRect().size.x * 0.5f;
        left_ = std::max(4.0f, area_.left() - half - 8.0f);
        right_ = std::min(536.0f, area_.right() + half + 8.0f);
        tw.Press(grip);
        tw.DragTo({left_, RowY()}, 8);
    }
    ~Scrub() { tw_.Release(); }
    Scrub(const Scrub&) = delete;
    Scrub& operator=(const Scrub&) = delete;

    /// One straight stroke to the other side, at this stroke's height.
    void Stroke() {
        const bool rightwards = strokes_ % 2 == 0;
        const float y = RowY();
        const float from = rightwards ? left_ : right_, to = rightwards ? right_ : left_;
        tw_.MoveTo({from, y});
        // Stops where the treatment finishes, as a player lets go once the tool is done.
        for (int k = 1; k <= 24 && tool_->activeInHierarchy(); ++k)
            tw_.MoveTo({from + (to - from) * static_cast<float>(k) / 24.0f, y});
        ++strokes_;
    }
    /// Strokes until the tool switches itself off or `maxStrokes`; returns the strokes made.
    int UntilDone(int maxStrokes = 60) {
        while (strokes_ < maxStrokes && tool_->activeInHierarchy())
            Stroke();
        return strokes_;
    }

  private:
    [[nodiscard]] float RowY() const {
        const float rows[] = {0.2f, 0.5f, 0.8f};
        return area_.top() + area_.size.y * rows[(strokes_ / 2) % 3];
    }

    TestWorld& tw_;
    GameObject* tool_;
    Rect area_;
    float left_ = 0, right_ = 0;
    int strokes_ = 0;
};

}  // namespace henna::game::testing
