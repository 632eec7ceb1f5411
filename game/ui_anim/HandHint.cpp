/*
 * Loops a hand from its home position to the first waiting target until none is left or the object
 * is disabled.
 */
#include "game/ui_anim/HandHint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"

namespace henna::game {

void HandHint::OnEnable() {
    // Recorded once, so later enables keep the same home.
    if (!homeKnown_) {
        home_ = transform().localPosition();
        homeKnown_ = true;
    }
    StartCoroutine(Glide());
}

void HandHint::OnDisable() {
    // The loop and the tween stop before the position is restored, or they could move the hand
    // away again.
    StopAllCoroutines();
    Tween::Stop(gameObject());
    if (homeKnown_) transform().SetLocalPosition(home_);
}

GameObject* HandHint::NextTarget() const {
    for (const Ref<GameObject>& ref : targets) {
        GameObject* t = ref.get();
        if (!t || !t->activeInHierarchy()) continue;
        auto* box = t->GetComponent<BoxCollider2D>();
        if (!box || box->enabled()) return t;
    }
    return nullptr;
}

Routine HandHint::Glide() {
    // The 0.1 second floor keeps the endless loop from running without a pause when both times are
    // zero.
    const double move = std::max(0.1f, moveTime);
    const double hold = std::max(0.0f, holdTime);
    while (true) {
        transform().SetLocalPosition(home_);
        GameObject* goal = NextTarget();
        if (!goal) co_return;  // nothing left to point at
        // For a target at (100, 200) and a fingertip of (2, -42), the hand's middle goes to (98,
        // 242).
        const Vec3 to = goal->transform().position() - Vec3{fingertip.x, fingertip.y, 0};
        Tween::MoveTo(gameObject(), TweenArgs()
                                        .Set("x", to.x)
                                        .Set("y", to.y)
                                        .Set("time", move)
                                        .Set("easeType", "easeInOutQuad"));
        co_await Wait(move + hold);
    }
}

}  // namespace henna::game
