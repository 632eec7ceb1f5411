// HandHint: a pointing hand that shows where to take a tool.
//
// While shown (a tool at rest shows its hand), it glides from where it sits beside the tool to
// the first of `targets` still waiting for the tool (shown, and its collider, if it has one,
// still on: a plucked hair or a removed pimple is skipped), stays there a moment, and starts
// again from the tool. Hidden, it goes back to its place, so it always starts from the tool.
// It is the fingertip that lands on the target (`fingertip`: where it is in the picture, from
// the middle), since that is where a player puts a finger.
//
//   {"type": "HandHint", "targets": ["/Canvas/Face/BrowHair0", ...], "moveTime": 1.2,
//    "fingertip": [2, -42]}
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace henna::game {

class HandHint final : public Component {
  public:
    std::vector<Ref<GameObject>> targets;  ///< where the tool has to go, in the player's order
    float moveTime = 1.2f;                 ///< seconds from the tool to the target
    float holdTime = 0.6f;                 ///< seconds at the target before starting again
    Vec2 fingertip{};                      ///< the pointing fingertip, from the hand's middle

    template <class V>
    void visit(V& v) {
        v("targets", targets);
        v("moveTime", moveTime);
        v("holdTime", holdTime);
        v("fingertip", fingertip);
    }

    void OnEnable() override;
    void OnDisable() override;

    /// The target the hand goes to now, or nullptr when none is left.
    [[nodiscard]] GameObject* NextTarget() const;

  private:
    Routine Glide();

    bool homeKnown_ = false;
    Vec3 home_{};
};

}  // namespace henna::game
