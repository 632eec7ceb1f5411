// GuardPlayer: the chosen character at the bottom of the field. Moves along its strip (held
// buttons, arrow / A-D keys, or the finger dragging it) and throws marigold petals (the throw
// button, Space, or a tap on the field, which aims at the tapped point).
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Prefab.h"

namespace henna::game {

class GuardMatch;

/// A button that counts while a finger holds it (move and throw controls).
class HoldButton final : public Component {
  public:
    [[nodiscard]] bool held() const { return held_; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDisable() override { held_ = false; }
    [[nodiscard]] bool HandlesDrag() const override { return true; }

  private:
    bool held_ = false;
};

class GuardPlayer final : public Component {
  public:
    Ref<GuardMatch> match;
    Prefab petalTemplate;
    Ref<GameObject> petalParent;  ///< where thrown petals fly (the field)
    Ref<HoldButton> leftHold, rightHold, throwHold;
    float moveSpeed = 320.0f;  ///< points per second
    float minX = 50.0f, maxX = 490.0f;
    float throwCooldown = 0.3f;  ///< seconds between petals
    float petalSpeed = 720.0f;
    int32_t health = 50, damage = 25, range = 40;  ///< used when the save has no entry

    template <class V>
    void visit(V& v) {
        v("match", match);
        v("petalTemplate", petalTemplate);
        v("petalParent", petalParent);
        v("leftHold", leftHold);
        v("rightHold", rightHold);
        v("throwHold", throwHold);
        v("moveSpeed", moveSpeed);
        v("minX", minX);
        v("maxX", maxX);
        v("throwCooldown", throwCooldown);
        v("petalSpeed", petalSpeed);
        v("health", health);
        v("damage", damage);
        v("range", range);
    }

    void Update() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    [[nodiscard]] bool HandlesDrag() const override { return true; }

    /// Follows the finger on the strip to this x (canvas points) until `StopDrag`.
    void DragTo(float x);
    void StopDrag() { dragging_ = false; }
    /// Throws a petal towards `target` (canvas points); false while the last throw cools down.
    bool ThrowAt(Vec2 target);
    /// Hit points a petal takes and how far it flies, set by the match from the stats.
    [[nodiscard]] float petalRange() const { return range_; }
    void SetPower(int32_t petalDamage, float petalRange) {
        damage_ = petalDamage;
        range_ = petalRange;
    }

  private:
    [[nodiscard]] float OnStrip(float x) const;

    int32_t damage_ = 1;
    float range_ = 300.0f;
    float cooldown_ = 0.0f;
    float dragX_ = 0.0f;
    bool dragging_ = false;
};

}  // namespace henna::game
