// RunLimits: the longest run the game may be asked for.
//
// A run's length comes from outside (--seconds, a recording's frames); past these a run would
// last practically for ever, and frame counts near the top of their type overflow when a
// replay's tail is added. Both are refused where they are given.
#pragma once

#include <cstdint>

namespace henna {

/// Longest run in seconds of frame time: about eleven and a half days.
inline constexpr double kMaxRunSeconds = 1'000'000.0;
/// The same in frames at the fixed 1/60 s step.
inline constexpr int64_t kMaxRunFrames = 60'000'000;

}  // namespace henna
