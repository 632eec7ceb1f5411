/*
 * Derives everything about a sparkle from its seed, index and progress, keeping nothing between
 * calls, so sparkles can be asked for in any order. Three random draws fix direction, reach and
 * size for the whole life; progress alone then moves, shrinks and fades it.
 */
#include "engine/backends/sdl/SparkleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace henna::sdl {
namespace {

// A well-mixed 32-bit hash, so neighbouring indices scatter unrelated.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Keeps the top 24 bits of the new state, which a float holds exactly, so the result lies in [0,
// 1) and never rounds up to 1.
float Unit(uint32_t& state) {
    state = Mix(state + 0x9e3779b9U);
    return static_cast<float>(state >> 8) / static_cast<float>(1U << 24);
}

}  // namespace

Sparkle SparkleOf(uint32_t seed, int index, float progress) {
    uint32_t state = Mix(seed * 0x27d4eb2dU + static_cast<uint32_t>(index));
    const float angle = Unit(state) * 2.0f * std::numbers::pi_v<float>;
    const float reach = 0.35f + 0.65f * Unit(state);
    const float sizeJitter = 0.6f + 0.8f * Unit(state);
    const float u = std::clamp(progress, 0.0f, 1.0f);
    // Fast out, then gliding: the distance eases out over the life.
    const float travel = 1.0f - (1.0f - u) * (1.0f - u);
    const float drop = 0.18f * u * u;
    Sparkle s;
    s.offset = {std::cos(angle) * reach * travel, std::sin(angle) * reach * travel + drop};
    // The second factor is a quick fade-in: it starts at 0.2 and reaches 1 at u = 1/15.
    s.alpha = std::pow(1.0f - u, 1.3f) * std::min(1.0f, u * 12.0f + 0.2f);
    s.size = sizeJitter * (1.0f - 0.55f * u);
    return s;
}

}  // namespace henna::sdl
