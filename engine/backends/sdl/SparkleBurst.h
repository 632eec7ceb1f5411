// SparkleBurst: where each sparkle of a particle burst is at a point of its life.
//
// A burst throws its sparkles outward from the centre in scattered directions; they slow,
// drift down a little, shrink and fade out by the end of the burst. Pure arithmetic, so the
// look is the same in the window, in screenshots and from run to run.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace henna::sdl {

/// One sparkle at one moment.
struct Sparkle {
    Vec2 offset;  ///< from the burst centre, in units of the burst's reach
    float alpha;  ///< 0..1
    float size;   ///< factor on the sparkle's base size
};

/// Sparkle `index` of the burst `seed` at `progress` (0 = start, 1 = end of the burst).
[[nodiscard]] Sparkle SparkleOf(uint32_t seed, int index, float progress);

}  // namespace henna::sdl
