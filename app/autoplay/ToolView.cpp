/*
 * Filters the remembered Drag list to tools still in play and measures their contact area; callers
 * waiting across frames rewrap the raw pointers in Ref.
 */
#include "app/autoplay/ToolView.h"

#include "app/autoplay/SceneView.h"
#include "engine/physics/Collider2D.h"
#include "engine/world/World.h"
#include "game/story/Drag.h"

namespace henna::autoplay {

std::vector<game::Drag*> RevealedTools(World& world) {
    std::vector<game::Drag*> tools;
    for (const Ref<game::Drag>& ref : ComponentsOfType<game::Drag>(world)) {
        game::Drag* tool = ref.get();
        // The list is rebuilt only when components are added, so state is tested afresh each call.
        if (tool && tool->isActiveAndEnabled() && !tool->taskDone &&
            !tool->gameObject().destroyPending())
            tools.push_back(tool);
    }
    return tools;
}

Rect ToolRect(const game::Drag& tool) {
    if (BoxCollider2D* box = tool.boxCollider.get()) return box->worldRect();
    // Without an assigned box, one found among the children still beats the object's rectangle.
    if (auto* box = tool.gameObject().GetComponentInChildren<BoxCollider2D>())
        return box->worldRect();
    return tool.gameObject().transform().worldRect();
}

}  // namespace henna::autoplay
