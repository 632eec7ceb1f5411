/*
 * Turns held buttons, keys and pointer drags into the guard's movement and throws. Pointer
 * handlers only record a target x; Update does the moving, and only while the match is playing.
 * Held and tapped throws both end in ThrowAt, which shares one cooldown between them.
 */
#include "game/gameplay/guard/GuardPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Keyboard.h"
#include "engine/services/Time.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "game/gameplay/guard/GuardPieces.h"

namespace henna::game {
namespace {
constexpr float kHandHeight = 50.0f;  // petals leave from above the guard's head
constexpr float kDragCatchUp = 2.5f;  // a dragged guard moves faster than a walking one
}  // namespace

void HoldButton::OnPointerDown(const PointerEvent& /*event*/) {
    held_ = true;
}

void HoldButton::OnPointerUp(const PointerEvent& /*event*/) {
    held_ = false;
}

float GuardPlayer::OnStrip(float x) const {
    // A scene may give the ends in either order.
    return std::clamp(x, std::min(minX, maxX), std::max(minX, maxX));
}

void GuardPlayer::Update() {
    GuardMatch* m = match.get();
    const float dt = Time::deltaTime();
    if (!m || !m->playing() || dt <= 0.0f) return;
    if (cooldown_ > 0.0f) cooldown_ -= dt;

    int direction = 0;
    const auto holding = [](const Ref<HoldButton>& b) {
        const HoldButton* h = b.get();
        return h && h->held() && h->isActiveAndEnabled();
    };
    // Left and right held together add up to 0, so the guard stands still.
    if (holding(leftHold) || Keyboard::GetKey(Key::Left) || Keyboard::GetKey(Key::A))
        direction -= 1;
    if (holding(rightHold) || Keyboard::GetKey(Key::Right) || Keyboard::GetKey(Key::D))
        direction += 1;

    Vec3 p = transform().position();
    // A drag overrides buttons and keys. With moveSpeed 320 it closes in at 800 points per second
    // and stops at dragX_.
    if (dragging_)
        p.x = MoveTowards(p.x, dragX_, moveSpeed * kDragCatchUp * dt);
    else
        p.x += static_cast<float>(direction) * moveSpeed * dt;
    p.x = OnStrip(p.x);
    // Compared before the position is written, and after clamping, so pushing against an end of
    // the strip reports no move.
    if (p.x != transform().position().x) m->PlayerMoved();
    transform().SetPosition(p);

    // Straight up: from the hand, 50 above the guard, the offset is (0, -350). Holding on throws
    // again whenever the cooldown runs out.
    if (holding(throwHold) || Keyboard::GetKey(Key::Space)) ThrowAt({p.x, p.y - 400.0f});
}

void GuardPlayer::DragTo(float x) {
    dragX_ = OnStrip(x);
    dragging_ = true;
}

bool GuardPlayer::ThrowAt(Vec2 target) {
    GuardMatch* m = match.get();
    if (!m || !m->playing() || cooldown_ > 0.0f || petalTemplate.empty()) return false;
    const Vec3 at = transform().position();
    const Vec2 origin{at.x, at.y - kHandHeight};
    Vec2 d = target - origin;
    // Petals always fly up the field, however low the tap was.
    if (d.y > -20.0f) d.y = -20.0f;
    // At least 20 because of the limit on d.y, so the division below never meets zero, even for a
    // tap on the hand itself.
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    d = d * (1.0f / length);

    GameObject* petal = Instantiate(petalTemplate, petalParent.get());
    if (!petal) return false;
    petal->transform().SetPosition({origin.x, origin.y, 0});
    if (auto* flying = petal->GetComponent<Petal>())
        flying->Launch(*m, d, petalSpeed, range_, damage_);
    // Starts only once a petal exists; a failed throw can be tried again at once.
    cooldown_ = throwCooldown;
    m->PetalThrown();
    return true;
}

void GuardPlayer::OnPointerDown(const PointerEvent& event) {
    DragTo(event.world.x);
}

void GuardPlayer::OnPointerDrag(const PointerEvent& event) {
    DragTo(event.world.x);
}

void GuardPlayer::OnPointerUp(const PointerEvent& /*event*/) {
    StopDrag();
}

}  // namespace henna::game
