/*
 * Keeps one generator state of four words, seeded on first use, and draws every value and range
 * from NextBits. Each draw advances the shared sequence, so an added or dropped call shifts all
 * later numbers.
 */
#include "engine/services/Random.h"

#include "engine/services/RunReset.h"

namespace henna {
namespace {

struct RandomState {
    uint64_t seed = Random::kDefaultSeed;
    uint64_t s[4]{};
};

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// The four words are successive SplitMix64 outputs, so even seed 0 gives a state that is not all
// zero; from all zeros the generator would return only zeros.
void Seed(RandomState& st, uint64_t seed) {
    st.seed = seed;
    uint64_t x = seed;
    for (auto& word : st.s)
        word = SplitMix64(x);
}

RandomState& State() {
    static RandomState state = [] {
        RandomState st;
        Seed(st, Random::kDefaultSeed);
        RegisterRunReset([] { Seed(State(), Random::kDefaultSeed); });
        return st;
    }();
    return state;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    Seed(State(), seed);
}

uint64_t Random::seed() {
    return State().seed;
}

uint64_t Random::NextBits() {
    uint64_t* s = State().s;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

float Random::value() {
    // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
    constexpr uint32_t kMax = (1u << 24) - 1;
    return static_cast<float>(NextBits() >> 40) / static_cast<float>(kMax);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, as the full int range spans 4294967295 and would overflow an
    // int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r = NextBits();
    while (r >= limit)
        r = NextBits();
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

}  // namespace henna
