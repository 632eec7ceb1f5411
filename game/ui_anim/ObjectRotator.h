// ObjectRotator: spins its object around one axis at a steady speed, frame by frame.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Enums.h"

namespace henna::game {

/// The axis a rotator spins around.
enum class Axis { X = 0, Y = 1, Z = 2 };

class ObjectRotator final : public Component {
  public:
    Axis RotateAxis = Axis::X;  // an unconfigured rotator spins about x
    float RotarSpeed = 0.0f;    ///< degrees per second (negative: the other way)

    template <class V>
    void visit(V& v) {
        v("RotateAxis", RotateAxis);
        v("RotarSpeed", RotarSpeed);
    }

    void Start() override;
    void Update() override;

    /// The current angle on the chosen axis; its magnitude stays below 360.
    [[nodiscard]] float angle() const { return rotateDegree; }

  private:
    float rotateDegree = 0.0f;
    Vec3 OriginalRotate{};
};

}  // namespace henna::game

namespace henna {
template <>
struct EnumNames<game::Axis> {
    static constexpr EnumEntry entries[] = {{"X", 0}, {"Y", 1}, {"Z", 2}};
};
}  // namespace henna
