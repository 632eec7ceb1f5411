// Random: the run's one source of random numbers, seeded from the command line.
//
// Everything random in the game draws from here, so a run started with the same seed and fed
// the same input plays out the same way (replays). The generator is our own (xoshiro256**
// seeded through SplitMix64) and so are the range mappings, so a seed means the same numbers
// on every machine and library. Main thread only. The state returns to the default seed at the
// end of every run.
#pragma once

#include <cstdint>

namespace henna {

class Random {
  public:
    static constexpr uint64_t kDefaultSeed = 1;

    /// Restarts the sequence from `seed`.
    static void InitState(uint64_t seed);
    /// The seed the sequence was last started from.
    [[nodiscard]] static uint64_t seed();

    /// 64 random bits.
    [[nodiscard]] static uint64_t NextBits();
    /// A float in 0..1, both ends included.
    [[nodiscard]] static float value();
    /// A float in min..max, both ends included (the ends may come in either order).
    [[nodiscard]] static float Range(float min, float max);
    /// An integer in min..max-1, evenly spread; `min` when max <= min.
    [[nodiscard]] static int Range(int min, int max);
};

}  // namespace henna
