/*
 * Moves the scale each frame toward a goal that alternates between the small and the start size.
 * After a full pulse Update can hand over to WaitAndResume, which switches scaling back on when
 * the rest is over.
 */
#include "game/ui_anim/ScalePingPong.h"

#include <cmath>

#include "engine/services/Time.h"

namespace henna::game {
namespace {
/// Moves `current` toward `target` by at most `maxDelta` (straight-line distance).
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 d = target - current;
    const float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Returns the target itself, not a computed neighbour, so the exact comparison with the goal
    // in Update can succeed.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + d * (maxDelta / distance);
}
}  // namespace

void ScalePingPong::Start() {
    canScale = true;
    InitialScale = transform().localScale();
    TargetScale = InitialScale * 0.9f;
}

void ScalePingPong::Update() {
    if (canScale) {
        const Vec3 goal = isUp ? InitialScale : TargetScale;
        const Vec3 next =
            MoveTowards(transform().localScale(), goal, MoveSpeed * Time::deltaTime());
        transform().SetLocalScale(next);
        if (next == goal) {
            if (!isUp) {
                isUp = true;
            } else {
                isUp = false;
                // Only the end of the way up starts a rest; the turn at the small size goes
                // straight on.
                if (canWait) canScale = false;
            }
        }
    }
    if (!canScale && canWait) {
        // Lowered so that the following frames do not start a second routine; WaitAndResume raises
        // it again for the next pulse.
        canWait = false;
        StartCoroutine(WaitAndResume());
    }
}

Routine ScalePingPong::WaitAndResume() {
    co_await WaitRealtime(waitTime);
    canScale = true;
    canWait = !canWait;
}

}  // namespace henna::game
