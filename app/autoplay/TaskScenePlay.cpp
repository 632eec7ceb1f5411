// The player bot in the spa and mehndi scenes: every tool that shows is pressed and dragged
// across its targets until it finishes; a colour layer is left and touched again, since only a
// contact that begins counts. When the next button shows, the bot presses it.
#include <cmath>
#include <optional>
#include <vector>

#include "app/autoplay/Gestures.h"
#include "app/autoplay/Plans.h"
#include "app/autoplay/SceneView.h"
#include "app/autoplay/ToolView.h"
#include "game/story/Drag.h"
#include "game/story/ToolTargets.h"

namespace henna::autoplay {
namespace {

// Finger moves in one press, on and off the targets; more than any treatment needs.
constexpr int kMaxMovesPerPress = 200;
// How far off a colour layer the tool steps before touching it again.
constexpr float kClearMargin = 8.0f;
// How long the scene may show neither a tool nor the next button.
constexpr double kIdleLimit = 30.0;

bool Usable(const game::Drag* tool) {
    return tool && Shown(&tool->gameObject()) && !tool->taskDone;
}

// Moves the finger until the tool's contact rectangle is centred on `centre`. The finger keeps
// its grip, so the tool follows it one to one; a few corrections absorb any difference.
BotTask<> Steer(Bot& bot, Ref<game::Drag> tool, Vec2 centre) {
    for (int i = 0; i < 4; ++i) {
        game::Drag* t = tool.get();
        if (!Usable(t)) co_return;
        const Vec2 d = centre - ToolRect(*t).center;
        if (std::hypot(d.x, d.y) < 1.0f) co_return;
        co_await MoveTo(bot, bot.finger() + d);
    }
}

// One press of a tool: touch its targets until it finishes, then let go. False (without
// spending a frame) when it cannot be pressed or has nothing to touch.
BotTask<bool> UseTool(Bot& bot, Ref<game::Drag> toolRef) {
    World& world = bot.world();
    game::Drag* tool = toolRef.get();
    if (!Usable(tool) || game::LiveToolTargets(*tool).empty()) co_return false;
    const std::optional<Vec2> grip = PressPoint(world, tool->gameObject());
    if (!grip) co_return false;
    const Vec2 rest = ToolRect(*tool).center;
    co_await Press(bot, *grip);
    Ref<GameObject> last;
    for (int move = 0; move < kMaxMovesPerPress; ++move) {
        tool = toolRef.get();
        if (!Usable(tool)) break;
        const std::vector<GameObject*> targets = game::LiveToolTargets(*tool);
        if (targets.empty()) break;
        GameObject* target = targets.front();
        const Rect toolRect = ToolRect(*tool);
        const Rect targetRect = game::TargetRect(*target);
        if (Ref<GameObject>(target) == last && game::RectsOverlap(toolRect, targetRect)) {
            // Still on the same target (a colour layer): step off it, toward the tray.
            co_await Steer(bot, toolRef,
                           game::ClearOf(targetRect, toolRect.size,
                                         game::UnitOrUp(rest - targetRect.center), kClearMargin));
            continue;
        }
        last = Ref<GameObject>(target);
        co_await Steer(bot, toolRef, targetRect.center);
    }
    co_await Release(bot);
    co_return true;
}

}  // namespace

BotTask<> PlayTaskScene(Bot& bot) {
    World& world = bot.world();
    double idleSince = bot.Now();
    for (;;) {
        if (PressableButtonCalling(world, "Next")) break;
        std::vector<Ref<game::Drag>> tools;
        for (game::Drag* tool : RevealedTools(world))
            tools.emplace_back(tool);
        bool used = false;
        for (const Ref<game::Drag>& tool : tools) {
            if (!tool) continue;
            const GameObject& o = tool->gameObject();
            bot.Doing("dragging the " + o.name() + " (" + o.tag() + ")");
            if (co_await UseTool(bot, tool)) {
                used = true;
                break;
            }
        }
        if (used) {
            idleSince = bot.Now();
            continue;
        }
        if (bot.Now() - idleSince > kIdleLimit) {
            const game::Drag* first = tools.empty() ? nullptr : tools.front().get();
            bot.GiveUp(first ? "the " + first->gameObject().name() +
                                   " has nothing it can be pressed at or touch"
                             : std::string("no tool to drag and no Next button for 30 s"));
            co_await Halt();
        }
        bot.Doing("waiting for the next tool or the Next button");
        co_await NextFrame();
    }
    co_await LeaveThrough(bot, "Next", 10.0);
}

}  // namespace henna::autoplay
