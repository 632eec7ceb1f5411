// ToolView: how the player bot sees the makeover tools of a task scene and what they work on.
//
// A tool is an object with a Drag component; its targets are the shown objects with an enabled
// collider whose tag pairs with the tool's tag in the treatment table. Read-only.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace henna {
class World;
class GameObject;
}  // namespace henna

namespace henna::game {
class Drag;
}

namespace henna::autoplay {

/// Tools that are shown, enabled and not finished, in creation order.
[[nodiscard]] std::vector<game::Drag*> RevealedTools(World& world);
/// The tool's targets as they stand now (each once, in drawing order).
[[nodiscard]] std::vector<GameObject*> LiveTargets(World& world, const game::Drag& tool);
/// The rectangle that makes the tool's contacts: its collider's, else its object's.
[[nodiscard]] Rect ToolRect(const game::Drag& tool);
/// The rectangle that takes the contacts of a target: its collider's, else its object's.
[[nodiscard]] Rect TargetRect(const GameObject& target);
/// Where to put a tool of size `toolSize` so that it no longer touches `target`: the nearest
/// such place from the target's centre in the direction of `toward` (up when they coincide),
/// `margin` points clear of it.
[[nodiscard]] Vec2 ClearOf(const Rect& target, Vec2 toolSize, Vec2 toward, float margin = 8.0f);
/// True when two rectangles overlap.
[[nodiscard]] bool Overlaps(const Rect& a, const Rect& b);

}  // namespace henna::autoplay
