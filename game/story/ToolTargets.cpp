/*
 * Works out which objects a tool can still act on and where it has to move to reach them. Nothing
 * is cached, so ToolTap asks again for each goal and sees colliders that have since been switched
 * off. UnitOrUp supplies the unit direction that ClearOf expects, and y grows downwards
 * throughout.
 */
#include "game/story/ToolTargets.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/world/World.h"
#include "game/story/Drag.h"
#include "game/story/DragRows.h"

namespace henna::game {
namespace {

BoxCollider2D* LiveCollider(const GameObject& o) {
    auto* box = o.GetComponent<BoxCollider2D>();
    return box && box->enabled() ? box : nullptr;
}

bool IsWithin(const GameObject* o, const GameObject* root) {
    // The walk starts at the object itself, so the tool's own object counts as within the tool,
    // like its children.
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

}  // namespace

std::vector<GameObject*> LiveToolTargets(const Drag& tool) {
    std::vector<GameObject*> targets;
    const std::string& toolTag = tool.gameObject().tag();
    if (toolTag.empty()) return targets;
    tool.world().ForEachObject(
        [&](GameObject& o) {
            if (o.tag().empty() || o.destroyPending() || IsWithin(&o, &tool.gameObject())) return;
            if (LiveCollider(o) && FindDragRow(o.tag(), toolTag)) targets.push_back(&o);
        },
        /*includeInactive=*/false);
    return targets;
}

Rect TargetRect(const GameObject& target) {
    if (BoxCollider2D* box = LiveCollider(target)) return box->worldRect();
    return target.transform().worldRect();
}

std::vector<Vec2> PatchSweep(const GameObject& layer, Vec2 from) {
    std::vector<Vec2> centres;
    for (std::size_t i = 0; i < layer.componentCount(); ++i) {
        const auto* box = dynamic_cast<const BoxCollider2D*>(layer.component(i));
        if (box && box->enabled()) centres.push_back(box->worldRect().center);
    }
    if (centres.empty()) return centres;
    // Rows are the patches at one height (within a point), taken from the side of `from`.
    float top = centres.front().y, bottom = top;
    for (Vec2 c : centres) {
        top = std::min(top, c.y);
        bottom = std::max(bottom, c.y);
    }
    // For patches from y 100 to 300 the middle is 200: starting from y 350 takes the largest y
    // first and works up the screen.
    const bool upwards = from.y > (top + bottom) / 2;
    std::sort(centres.begin(), centres.end(), [upwards](Vec2 a, Vec2 b) {
        if (std::fabs(a.y - b.y) > 1.0f) return upwards ? a.y > b.y : a.y < b.y;
        return a.x < b.x;
    });
    auto rowEnd = [&centres](std::size_t start) {
        std::size_t end = start + 1;
        // Heights are compared with the row's first patch, not the previous one, so small
        // differences cannot add up and pull in the next row.
        while (end < centres.size() && std::fabs(centres[end].y - centres[start].y) <= 1.0f)
            ++end;
        return end;
    };
    // The first row starts at its end nearest `from`; each next row goes the other way.
    const std::size_t firstEnd = rowEnd(0);
    // Rows are sorted left to right, so these two are the row's ends. With patches at x 10, 50 and
    // 90 and a start at x 80, the order becomes 90, 50, 10, and the next row runs left to right.
    bool backwards = from.x > (centres.front().x + centres[firstEnd - 1].x) / 2;
    for (std::size_t start = 0; start < centres.size();) {
        const std::size_t end = rowEnd(start);
        if (backwards)
            std::reverse(centres.begin() + static_cast<std::ptrdiff_t>(start),
                         centres.begin() + static_cast<std::ptrdiff_t>(end));
        backwards = !backwards;
        start = end;
    }
    return centres;
}

bool RectsOverlap(const Rect& a, const Rect& b) {
    // Strict comparison: widths 40 and 20 with centres 30 apart give 60 < 60, so rectangles that
    // only share an edge do not overlap.
    return std::fabs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
           std::fabs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

Vec2 UnitOrUp(Vec2 v) {
    const float length = std::hypot(v.x, v.y);
    return length < 0.5f ? Vec2{0, -1} : v * (1.0f / length);
}

Vec2 ClearOf(const Rect& target, Vec2 toolSize, Vec2 dir, float margin) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float needX = (target.size.x + toolSize.x) * 0.5f + margin;
    const float needY = (target.size.y + toolSize.y) * 0.5f + margin;
    const float tx = std::fabs(dir.x) > 1e-4f ? needX / std::fabs(dir.x) : kNever;
    const float ty = std::fabs(dir.y) > 1e-4f ? needY / std::fabs(dir.y) : kNever;
    // Being clear on one axis is enough, so the shorter distance wins. For a 100 by 40 target, a
    // 20 by 20 tool, margin 8 and direction (0.6, 0.8), tx is about 113 and ty is 47.5, so the
    // centre moves by (28.5, 38). A nearly zero component gives infinity and leaves the choice to
    // the other axis.
    return target.center + dir * std::fmin(tx, ty);
}

}  // namespace henna::game
