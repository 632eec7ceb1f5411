/*
 * Moves petals and sweets frame by frame and turns their contacts, and the taps on strip and
 * field, into calls on the match or the guard. Canvas y grows downwards, so a petal leaves at a
 * small y and a sweet at a large one. A petal or sweet raises its own flag before it reports or
 * asks to be destroyed, so it ends just once. Each object looks up its match when needed and skips
 * the call if there is none.
 */
#include "game/gameplay/guard/GuardPieces.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/services/Time.h"
#include "engine/world/World.h"
#include "game/core/SaveData.h"
#include "game/gameplay/guard/GuardEnemy.h"
#include "game/gameplay/guard/GuardMatch.h"
#include "game/gameplay/guard/GuardPlayer.h"

namespace henna::game {
namespace {
constexpr float kFieldTop = 130.0f;  // petals past the top bar are gone
}  // namespace

void Petal::Launch(GuardMatch& match, Vec2 direction, float speed, float range, int32_t damage) {
    match_ = Ref<GuardMatch>(&match);
    velocity_ = direction * speed;
    left_ = range;
    damage_ = damage;
}

void Petal::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f || spent_) return;
    Vec3 p = transform().position();
    p.x += velocity_.x * dt;
    p.y += velocity_.y * dt;
    transform().SetPosition(p);
    transform().SetLocalEulerAngles({0, 0, transform().localEulerAngles().z + 540.0f * dt});
    // Range is spent by distance, not time: at 720 points per second a 1/60 s frame uses 12, so a
    // range of 300 lasts 25 frames.
    left_ -= std::sqrt(velocity_.x * velocity_.x + velocity_.y * velocity_.y) * dt;
    if (left_ <= 0.0f || p.y < kFieldTop || p.x < -20.0f || p.x > 560.0f) {
        spent_ = true;
        if (GuardMatch* m = match_.get()) m->PetalMissed();
        world().Destroy(&gameObject());
    }
}

void Petal::OnTriggerEnter2D(Collider2D& other) {
    if (spent_) return;
    GuardEnemy* enemy = other.gameObject().GetComponent<GuardEnemy>();
    // A petal touching a defeated enemy is not used up and flies on.
    if (!enemy || enemy->defeated()) return;
    // Set before the hit, so a second contact cannot wound another enemy or Update also count a
    // miss.
    spent_ = true;
    const bool killed = enemy->TakeHit(damage_);
    if (GuardMatch* m = match_.get()) m->EnemyHit(*enemy, killed);
    world().Destroy(&gameObject());
}

void Sweet::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f || caught_) return;
    Vec3 p = transform().position();
    p.y += fallSpeed * dt;
    transform().SetPosition(p);
    if (p.y > bottom) {
        caught_ = true;  // missed: gone for good
        world().Destroy(&gameObject());
    }
}

void Sweet::OnTriggerEnter2D(Collider2D& other) {
    if (caught_ || !other.gameObject().GetComponent<GuardPlayer>()) return;
    caught_ = true;
    if (GuardMatch* m = match_.get()) m->SweetCaught(transform().position().xy());
    world().Destroy(&gameObject());
}

// A tap that lands on a sweet goes where a tap on the field goes.
void Sweet::OnPointerDown(const PointerEvent& event) {
    if (GuardMatch* m = match_.get()) m->TapAt(event.world);
}

void GuardStrip::OnPointerDown(const PointerEvent& event) {
    GuardMatch* m = match.get();
    if (GuardPlayer* p = m ? m->player() : nullptr) p->DragTo(event.world.x);
}

void GuardStrip::OnPointerDrag(const PointerEvent& event) {
    // Pressing again just moves the drag target, so a drag needs no state of its own.
    OnPointerDown(event);
}

void GuardStrip::OnPointerUp(const PointerEvent& /*event*/) {
    GuardMatch* m = match.get();
    if (GuardPlayer* p = m ? m->player() : nullptr) p->StopDrag();
}

void GuardField::OnPointerDown(const PointerEvent& event) {
    if (GuardMatch* m = match.get()) m->TapAt(event.world);
}

void GuardControls::OnEnable() {
    const std::vector<Vec2>& at =
        SaveData::Instance().isRightControls ? rightPositions : leftPositions;
    // Stops at the shorter list: buttons without a position stay where they are.
    for (std::size_t i = 0; i < buttons.size() && i < at.size(); ++i) {
        if (GameObject* b = buttons[i].get())
            b->transform().SetLocalPosition({at[i].x, at[i].y, b->transform().localPosition().z});
    }
}

}  // namespace henna::game
