/*
 * Turns a short press into a run in which the tool moves itself, a little each frame. Released
 * starts the run, Update carries the contact rectangle toward goal_ and asks NextGoal for another
 * in the frame after it arrives, and Finish ends the run. last_, sweep_ and sweepAt_ outlive a
 * single goal, which is how NextGoal tells a repeated target from a new one. Pressed has to come
 * before Released, which measures against the point and time it stored.
 */
#include "game/story/ToolTap.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/services/Prefs.h"
#include "engine/world/World.h"
#include "game/story/Drag.h"
#include "game/story/DragRows.h"
#include "game/story/ToolTargets.h"

namespace henna::game {
namespace {

Rect ToolRect(const Drag& tool) {
    if (BoxCollider2D* box = tool.boxCollider.get()) return box->worldRect();
    return tool.transform().worldRect();
}

Vec2 RestCentre(const Drag& tool) {
    // The rest position is the tool's local position; its contact rectangle keeps its offset.
    const Vec3 local = tool.transform().localPosition();
    const Vec2 shift{tool.InitialPosition.x - local.x, tool.InitialPosition.y - local.y};
    return ToolRect(tool).center + shift;
}

}  // namespace

bool ToolTap::Enabled() {
    return Prefs::GetInt(kPrefKey, 1) != 0;
}

void ToolTap::SetEnabled(bool enabled) {
    Prefs::SetInt(kPrefKey, enabled ? 1 : 0);
    Prefs::Save();
}

bool ToolTap::Pressed(Drag& tool, const PointerEvent& event) {
    // The stored press point and time stay old here, which does not matter because Released
    // returns on swallowing_ before reading them.
    if (running_) {
        Finish(tool);
        swallowing_ = true;
        return true;
    }
    pressAt_ = event.world;
    pressTime_ = tool.world().time().realtime;
    return false;
}

bool ToolTap::Released(Drag& tool, const PointerEvent& event) {
    if (swallowing_) {
        swallowing_ = false;
        return true;
    }
    const Vec2 moved = event.world - pressAt_;
    const bool tap = std::hypot(moved.x, moved.y) <= kTapDistance &&
                     tool.world().time().realtime - pressTime_ < kTapSeconds;
    if (!tap || !Enabled() || tool.taskDone || LiveToolTargets(tool).empty()) return false;
    running_ = true;
    haveGoal_ = false;
    goals_ = 0;
    last_ = {};
    return true;
}

void ToolTap::Update(Drag& tool) {
    if (!running_) return;
    if (tool.taskDone) {
        Stop();
        return;
    }
    if (!haveGoal_) {
        // A target can stay live after being touched, and NextGoal would then send the tool on and
        // off it without end; the goal count stops that.
        if (goals_ >= kMaxGoals || !NextGoal(tool)) {
            Finish(tool);
            return;
        }
        ++goals_;
    }
    // Travel toward the goal; arriving, stay there for a frame so the contacts see it.
    const Vec2 d = goal_ - ToolRect(tool).center;
    const float distance = std::hypot(d.x, d.y);
    const float step = kSpeed * tool.world().time().deltaTime;
    // With a deltaTime of 1/60 a step is 20 points, so 50 points take moves of 20, 20 and 10. A
    // zero distance takes the first branch, so the division never meets it.
    const Vec2 move = distance <= step ? d : d * (step / distance);
    if (distance <= step) haveGoal_ = false;
    tool.transform().SetPosition(tool.transform().position() + Vec3{move.x, move.y, 0});
}

bool ToolTap::NextGoal(Drag& tool) {
    const std::vector<GameObject*> targets = LiveToolTargets(tool);
    if (targets.empty()) return false;
    GameObject* target = targets.front();
    // Not null: LiveToolTargets kept this target because the same lookup found a row.
    const DragRow* row = FindDragRow(target->tag(), tool.gameObject().tag());
    if (row->effect == DragEffect::Colour) {
        // Over the layer patch by patch, as a brush going over all of it; once more the
        // other way round should the treatment need more.
        if (target != last_.get() || sweepAt_ >= sweep_.size()) {
            if (target == last_.get())
                std::reverse(sweep_.begin(), sweep_.end());
            else
                sweep_ = PatchSweep(*target, ToolRect(tool).center);
            sweepAt_ = 0;
            last_ = Ref<GameObject>(target);
        }
        if (!sweep_.empty()) {
            goal_ = sweep_[sweepAt_++];
            haveGoal_ = true;
            return true;
        }
    }
    const Rect toolRect = ToolRect(tool);
    const Rect targetRect = TargetRect(*target);
    // The tool backs off toward its own rest place. Once clear, the rectangles no longer overlap,
    // so the next call heads for the centre again.
    const Vec2 out = UnitOrUp(RestCentre(tool) - targetRect.center);
    const Vec2 clear = ClearOf(targetRect, toolRect.size, out, kClearMargin);
    if (target == last_.get() && RectsOverlap(toolRect, targetRect)) {
        // Still on the target it touched last: off it, so the next touch begins a contact.
        goal_ = clear;
    } else {
        last_ = Ref<GameObject>(target);
        goal_ = targetRect.center;
    }
    haveGoal_ = true;
    return true;
}

void ToolTap::Stop() {
    // swallowing_ is left alone, so the release of a press that ended a run is still used up.
    running_ = false;
    haveGoal_ = false;
    last_ = {};
    sweep_.clear();
    sweepAt_ = 0;
}

void ToolTap::Finish(Drag& tool) {
    Stop();
    tool.ReturnToRest();
}

}  // namespace henna::game
