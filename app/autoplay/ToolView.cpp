#include "app/autoplay/ToolView.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/story/Drag.h"

namespace henna::autoplay {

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

Rect ToolRect(const game::Drag& tool) {
    if (BoxCollider2D* box = tool.boxCollider.get()) return box->worldRect();
    if (auto* box = tool.gameObject().GetComponentInChildren<BoxCollider2D>())
        return box->worldRect();
    return tool.gameObject().transform().worldRect();
}

}  // namespace henna::autoplay
