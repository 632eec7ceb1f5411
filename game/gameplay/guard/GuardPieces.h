// The small moving parts of the guard game: petals, sweets, the drag strip, the tap field and
// the on-screen controls that follow the left / right setting.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace henna::game {

class GuardMatch;

/// A thrown petal: flies straight until it hits an enemy (a trigger contact) or its range ends.
class Petal final : public Component {
  public:
    void Launch(GuardMatch& match, Vec2 direction, float speed, float range, int32_t damage);
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

  private:
    Ref<GuardMatch> match_;
    Vec2 velocity_{};
    float left_ = 0.0f;  // points still to fly
    int32_t damage_ = 1;
    bool spent_ = false;
};

/// A falling sweet: caught when it touches the guard.
class Sweet final : public Component {
  public:
    float fallSpeed = 140.0f;
    float bottom = 900.0f;  ///< canvas y where an uncaught sweet is gone

    template <class V>
    void visit(V& v) {
        v("fallSpeed", fallSpeed);
        v("bottom", bottom);
    }

    void Arm(GuardMatch& match) { match_ = Ref<GuardMatch>(&match); }
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnPointerDown(const PointerEvent& event) override;

  private:
    Ref<GuardMatch> match_;
    bool caught_ = false;
};

/// The strip the guard stands on: dragging along it moves the guard with the finger.
class GuardStrip final : public Component {
  public:
    Ref<GuardMatch> match;

    template <class V>
    void visit(V& v) {
        v("match", match);
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    [[nodiscard]] bool HandlesDrag() const override { return true; }
};

/// The play field above the strip: a tap throws a petal at the tapped point.
class GuardField final : public Component {
  public:
    Ref<GuardMatch> match;

    template <class V>
    void visit(V& v) {
        v("match", match);
    }

    void OnPointerDown(const PointerEvent& event) override;
};

/// Puts the move and throw buttons on the side the player chose in the menu.
class GuardControls final : public Component {
  public:
    std::vector<Ref<GameObject>> buttons;  ///< move left, move right, throw
    std::vector<Vec2> rightPositions;      ///< their local positions with controls on the right
    std::vector<Vec2> leftPositions;       ///< and on the left

    template <class V>
    void visit(V& v) {
        v("buttons", buttons);
        v("rightPositions", rightPositions);
        v("leftPositions", leftPositions);
    }

    void OnEnable() override;
};

}  // namespace henna::game
