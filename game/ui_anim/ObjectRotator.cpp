/*
 * Adds speed times frame time to a running angle and writes it over one axis of the rotation saved
 * in Start, so the other two axes keep their starting values.
 */
#include "game/ui_anim/ObjectRotator.h"

#include <cmath>

#include "engine/services/Time.h"

namespace henna::game {

void ObjectRotator::Start() {
    OriginalRotate = transform().localEulerAngles();
}

void ObjectRotator::Update() {
    // The remainder keeps its sign, so both directions wrap: 350 + 20 becomes 10, and -350 - 20
    // becomes -10.
    rotateDegree = std::fmod(rotateDegree + RotarSpeed * Time::deltaTime(), 360.0f);
    Vec3 euler = OriginalRotate;
    switch (RotateAxis) {
        case Axis::X:
            euler.x = rotateDegree;
            break;
        case Axis::Y:
            euler.y = rotateDegree;
            break;
        case Axis::Z:
            euler.z = rotateDegree;
            break;
    }
    transform().SetLocalEulerAngles(euler);
}

}  // namespace henna::game
