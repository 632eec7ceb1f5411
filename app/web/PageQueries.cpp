// PageQueries: what the page may ask the running game, for the browser test and for people
// looking at a running game from the browser's console:
//
//   Module.ccall('henna_web_dump_scene', 'string')   // the scene as --dump writes it
//   Module.ccall('henna_web_tools', 'string')        // the makeover tools and their targets
//
// Positions are in screen points: the canvas's own pixels, as the pointer sees them.
#include <emscripten/emscripten.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/web/WebGame.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/tools/SceneDump.h"
#include "engine/world/World.h"
#include "game/story/Drag.h"
#include "game/story/ToolTargets.h"

using namespace henna;

namespace {

std::string answer;  // kept until the next question, so the page can read it

nlohmann::json ScreenRect(const Camera& camera, const Rect& r) {
    const Vec3 a = camera.WorldToScreenPoint({r.left(), r.top(), 0});
    const Vec3 b = camera.WorldToScreenPoint({r.right(), r.bottom(), 0});
    return {{"x", std::min(a.x, b.x)},
            {"y", std::min(a.y, b.y)},
            {"width", std::abs(b.x - a.x)},
            {"height", std::abs(b.y - a.y)}};
}

Rect ToolRect(const game::Drag& tool) {
    if (BoxCollider2D* box = tool.boxCollider.get()) return box->worldRect();
    if (auto* box = tool.gameObject().GetComponentInChildren<BoxCollider2D>())
        return box->worldRect();
    return tool.gameObject().transform().worldRect();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE const char* henna_web_dump_scene() {
    World* world = web::RunningWorld();
    answer = world ? DumpScene(*world).dump() : "{}";
    return answer.c_str();
}

/// The tools a player can drag now (shown, not yet done), each with the targets it still works
/// on, in drawing order.
extern "C" EMSCRIPTEN_KEEPALIVE const char* henna_web_tools() {
    World* world = web::RunningWorld();
    nlohmann::json tools = nlohmann::json::array();
    if (world) {
        const Camera& camera = world->camera();
        for (Component* c : world->components()) {
            auto* tool = dynamic_cast<game::Drag*>(c);
            if (!tool || !tool->isActiveAndEnabled() || tool->taskDone ||
                tool->gameObject().destroyPending())
                continue;
            nlohmann::json targets = nlohmann::json::array();
            for (GameObject* target : game::LiveToolTargets(*tool))
                targets.push_back(ScreenRect(camera, game::TargetRect(*target)));
            tools.push_back({{"path", tool->gameObject().Path()},
                             {"rect", ScreenRect(camera, ToolRect(*tool))},
                             {"targets", std::move(targets)}});
        }
    }
    answer = tools.dump();
    return answer.c_str();
}
