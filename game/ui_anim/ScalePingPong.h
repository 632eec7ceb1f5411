// ScalePingPong: a gentle pulse. The object shrinks to 90 % of its start scale and grows back,
// frame by frame; with `canWait` it rests `waitTime` seconds of real time after every pulse.
// Tools carry it as a hint that they can be dragged (Drag stops it while the tool is held).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace henna::game {

class ScalePingPong final : public Component {
  public:
    float MoveSpeed = 0.5f;  ///< scale units per second (scaled time)
    bool canWait = false;    ///< rest after every full pulse
    float waitTime = 0.0f;   ///< that rest, seconds of real time

    template <class V>
    void visit(V& v) {
        v("MoveSpeed", MoveSpeed);
        v("canWait", canWait);
        v("waitTime", waitTime);
    }

    void Start() override;
    void Update() override;

    /// True while the pulse runs (false during a rest).
    [[nodiscard]] bool scaling() const { return canScale; }

  private:
    Routine WaitAndResume();

    Vec3 InitialScale{1, 1, 1};
    Vec3 TargetScale{1, 1, 1};
    bool isUp = false;
    bool canScale = false;
};

}  // namespace henna::game
