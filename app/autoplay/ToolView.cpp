#include "app/autoplay/ToolView.h"

#include <cmath>
#include <limits>

#include "app/autoplay/SceneView.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/story/Drag.h"
#include "game/story/DragRows.h"

namespace henna::autoplay {
namespace {

BoxCollider2D* ColliderOf(const GameObject& o) {
    auto* box = o.GetComponent<BoxCollider2D>();
    return box && box->enabled() ? box : nullptr;
}

}  // namespace

std::vector<game::Drag*> RevealedTools(World& world) {
    std::vector<game::Drag*> tools;
    for (Component* c : world.components()) {
        auto* tool = dynamic_cast<game::Drag*>(c);
        if (tool && tool->isActiveAndEnabled() && !tool->taskDone &&
            !tool->gameObject().destroyPending())
            tools.push_back(tool);
    }
    return tools;
}

std::vector<GameObject*> LiveTargets(World& world, const game::Drag& tool) {
    std::vector<GameObject*> targets;
    const std::string& toolTag = tool.gameObject().tag();
    if (toolTag.empty()) return targets;
    world.ForEachObject(
        [&](GameObject& o) {
            if (o.tag().empty() || o.destroyPending() || IsWithin(&o, &tool.gameObject())) return;
            if (!ColliderOf(o)) return;
            if (game::FindDragRow(o.tag(), toolTag)) targets.push_back(&o);
        },
        /*includeInactive=*/false);
    return targets;
}

Rect ToolRect(const game::Drag& tool) {
    if (BoxCollider2D* box = tool.boxCollider.get()) return box->worldRect();
    if (auto* box = tool.gameObject().GetComponentInChildren<BoxCollider2D>())
        return box->worldRect();
    return tool.gameObject().transform().worldRect();
}

Rect TargetRect(const GameObject& target) {
    if (BoxCollider2D* box = ColliderOf(target)) return box->worldRect();
    return target.transform().worldRect();
}

bool Overlaps(const Rect& a, const Rect& b) {
    return std::fabs(a.center.x - b.center.x) * 2 < a.size.x + b.size.x &&
           std::fabs(a.center.y - b.center.y) * 2 < a.size.y + b.size.y;
}

Vec2 ClearOf(const Rect& target, Vec2 toolSize, Vec2 toward, float margin) {
    Vec2 dir = toward - target.center;
    float length = std::hypot(dir.x, dir.y);
    if (length < 0.5f) {
        dir = {0, -1};
        length = 1;
    }
    dir = dir * (1.0f / length);
    // Travel along `dir` until the gap on one axis is at least `margin`.
    constexpr float kNever = std::numeric_limits<float>::infinity();
    const float needX = (target.size.x + toolSize.x) * 0.5f + margin;
    const float needY = (target.size.y + toolSize.y) * 0.5f + margin;
    const float tx = std::fabs(dir.x) > 1e-4f ? needX / std::fabs(dir.x) : kNever;
    const float ty = std::fabs(dir.y) > 1e-4f ? needY / std::fabs(dir.y) : kNever;
    return target.center + dir * std::fmin(tx, ty);
}

}  // namespace henna::autoplay
