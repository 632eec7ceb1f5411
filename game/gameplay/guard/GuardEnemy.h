// GuardEnemy: a gate-crasher walking, marching or driving at the wedding stage. Petals take
// its hit points; one that reaches the stage line costs the guard a life.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Enums.h"

namespace henna::game {

class GuardMatch;

enum class GuardEnemyKind : int { Animal = 0, Robot = 1, Vehicle = 2 };

class GuardEnemy final : public Component {
  public:
    GuardEnemyKind kind = GuardEnemyKind::Animal;
    int32_t hitPoints = 1;
    float speed = 60.0f;    ///< points per second down the field
    float sway = 40.0f;     ///< animals: sideways swing in points; vehicles: sideways speed
    float stepTime = 0.6f;  ///< robots: seconds of marching between halts

    template <class V>
    void visit(V& v) {
        v("kind", kind);
        v("hitPoints", hitPoints);
        v("speed", speed);
        v("sway", sway);
        v("stepTime", stepTime);
    }

    /// Joins a match: `speedScale` is the level's pace.
    void Arm(GuardMatch& match, float speedScale);
    /// A petal landed; true when this took the last hit point.
    bool TakeHit(int32_t damage);
    [[nodiscard]] bool defeated() const { return hitPoints <= 0; }

    void Start() override;
    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;

  private:
    Ref<GuardMatch> match_;
    float speedScale_ = 1.0f;
    float age_ = 0.0f;
    float baseX_ = 0.0f;
    float flash_ = 0.0f;
    bool placed_ = false;
};

}  // namespace henna::game

namespace henna {
template <>
struct EnumNames<game::GuardEnemyKind> {
    static constexpr EnumEntry entries[] = {{"Animal", 0}, {"Robot", 1}, {"Vehicle", 2}};
};
}  // namespace henna
