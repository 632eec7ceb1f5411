#include "game/story/ToolTargets.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/story/Drag.h"
#include "game/story/DragRows.h"

namespace henna::game {
namespace {

BoxCollider2D* LiveCollider(const GameObject& o) {
    auto* box = o.GetComponent<BoxCollider2D>();
    return box && box->enabled() ? box : nullptr;
}

bool IsWithin(const GameObject* o, const GameObject* root) {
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

bool RectsOverlap(const Rect& a, const Rect& b) {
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
    return target.center + dir * std::fmin(tx, ty);
}

}  // namespace henna::game
