#include "game/gameplay/guard/GuardEnemy.h"

#include <algorithm>
#include <cmath>

#include "engine/services/Time.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/gameplay/guard/GuardMatch.h"

namespace henna::game {
namespace {
constexpr float kFlashSeconds = 0.15f;
constexpr float kRobotHalt = 0.35f;  // seconds a wind-up robot stands between steps
constexpr float kSideLeft = 40.0f, kSideRight = 500.0f;
}  // namespace

void GuardEnemy::Arm(GuardMatch& match, float speedScale) {
    match_ = Ref<GuardMatch>(&match);
    speedScale_ = speedScale > 0.0f ? speedScale : 1.0f;
}

bool GuardEnemy::TakeHit(int32_t damage) {
    if (defeated()) return false;
    hitPoints -= damage > 0 ? damage : 1;
    flash_ = kFlashSeconds;
    if (!defeated()) return false;
    world().Destroy(&gameObject());
    return true;
}

void GuardEnemy::Start() {
    baseX_ = transform().position().x;
    placed_ = true;
}

void GuardEnemy::Update() {
    const float dt = Time::deltaTime();
    if (dt <= 0.0f || defeated()) return;
    if (!placed_) Start();
    age_ += dt;
    Vec3 p = transform().position();
    const float down = speed * speedScale_ * dt;
    switch (kind) {
        case GuardEnemyKind::Animal:
            // Monkeys and goats skip from side to side on their way down; in a slowed level
            // they skip slower too, so a petal thrown where one stands still finds it.
            p.y += down;
            p.x = baseX_ + sway * std::sin(age_ * 2.4f * std::min(speedScale_, 1.0f));
            break;
        case GuardEnemyKind::Robot:
            // Wind-up toys march a few steps, halt, and march on.
            if (std::fmod(age_, stepTime + kRobotHalt) < stepTime) p.y += down;
            break;
        case GuardEnemyKind::Vehicle:
            // Toy carts race across the field, bouncing off its sides while they roll down.
            p.x += sway * speedScale_ * dt;
            if ((p.x < kSideLeft && sway < 0) || (p.x > kSideRight && sway > 0)) sway = -sway;
            p.y += down;
            break;
    }
    transform().SetPosition(p);

    if (Image* image = gameObject().GetComponent<Image>()) {
        flash_ = flash_ > dt ? flash_ - dt : 0.0f;
        image->color = flash_ > 0.0f ? Color{1.0f, 0.45f, 0.45f, 1.0f} : Color::White();
    }
    GuardMatch* match = match_.get();
    if (match && p.y >= match->stageY) {
        match->EnemyReachedStage(*this);
        hitPoints = 0;  // gone: it no longer counts as on the field
        world().Destroy(&gameObject());
    }
}

void GuardEnemy::OnPointerDown(const PointerEvent& event) {
    if (GuardMatch* match = match_.get()) match->TapAt(event.world);
}

}  // namespace henna::game
