// SceneLimits: bounds on the numbers of scene files, so no value read from one can overflow
// the float math or the physics, or make a frame cost more than the file is worth.
#pragma once

#include <cmath>

namespace henna {

/// Largest magnitude of any number in a scene file: far beyond any canvas, yet sums and
/// products of such values stay finite floats.
inline constexpr double kMaxSceneNumber = 1'000'000.0;
/// Largest magnitude of an object's scale.
inline constexpr double kMaxSceneScale = 1'000.0;
/// Deepest nesting of objects in a scene or prefab file.
inline constexpr int kMaxSceneDepth = 256;

/// True for a finite number no larger than `limit` in magnitude.
[[nodiscard]] inline bool WithinSceneLimit(double value, double limit = kMaxSceneNumber) {
    return std::isfinite(value) && std::fabs(value) <= limit;
}

}  // namespace henna
