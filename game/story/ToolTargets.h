// ToolTargets: what a makeover tool still works on as the scene stands, and the geometry of
// reaching it. Tap-to-apply (ToolTap) and the player bot steer tools with the same rules.
//
// A tool's targets are the shown objects outside the tool with an enabled collider whose tag
// pairs with the tool's tag in the treatment table.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace henna {
class GameObject;
}

namespace henna::game {

class Drag;

/// The tool's targets as they stand now, each once, in drawing order.
[[nodiscard]] std::vector<GameObject*> LiveToolTargets(const Drag& tool);
/// The rectangle that takes a target's contacts: its enabled collider's, else its object's.
[[nodiscard]] Rect TargetRect(const GameObject& target);
/// The centres of a layer's enabled patches (its colliders) in the order a brush going over
/// the whole layer from `from` passes them: row by row from the row nearest `from`, starting
/// at that row's end nearest it, each row the other way round, so the way there crosses no
/// other patch.
[[nodiscard]] std::vector<Vec2> PatchSweep(const GameObject& layer, Vec2 from);
/// True when two rectangles overlap.
[[nodiscard]] bool RectsOverlap(const Rect& a, const Rect& b);
/// `v` at length 1; straight up when it is too short to have a direction.
[[nodiscard]] Vec2 UnitOrUp(Vec2 v);
/// Where the centre of a tool of `toolSize` is `margin` points clear of `target`, going out
/// from the target's centre along `dir` (a unit vector).
[[nodiscard]] Vec2 ClearOf(const Rect& target, Vec2 toolSize, Vec2 dir, float margin);

}  // namespace henna::game
