// ToolView: how the player bot sees the makeover tools of a task scene and what they work on.
//
// A tool is an object with a Drag component; what it works on is game/story/ToolTargets.h, the
// same rules tap-to-apply steers by. Read-only.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace henna {
class World;
}

namespace henna::game {
class Drag;
}

namespace henna::autoplay {

/// Tools that are shown, enabled and not finished, in creation order.
[[nodiscard]] std::vector<game::Drag*> RevealedTools(World& world);
/// The rectangle that makes the tool's contacts: its collider's, else its object's.
[[nodiscard]] Rect ToolRect(const game::Drag& tool);

}  // namespace henna::autoplay
