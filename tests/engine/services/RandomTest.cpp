/*
 * Checks the seeded random numbers: one seed gives one sequence, ranges keep to their ends, and a
 * new TestWorld goes back to the default seed. The generator is shared by all callers, so each
 * test seeds it, directly or through TestWorld, before drawing and does not depend on the tests
 * that ran earlier.
 */
#include "engine/services/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/testing/TestWorld.h"

namespace henna {
namespace {

// Moves the shared generator on by n steps, so a second call continues the sequence unless
// InitState comes between.
std::vector<uint64_t> Draw(int n) {
    std::vector<uint64_t> out;
    for (int i = 0; i < n; ++i)
        out.push_back(Random::NextBits());
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequenceAndAnotherSeedAnother) {
    Random::InitState(42);
    const auto a = Draw(16);
    Random::InitState(43);
    const auto b = Draw(16);
    Random::InitState(42);
    EXPECT_EQ(Draw(16), a);
    EXPECT_NE(a, b);
    EXPECT_EQ(Random::seed(), 42u);
}

TEST(Random, TheSequenceOfASeedIsFixedForever) {
    // Recordings made today must replay the same on another build or machine.
    Random::InitState(1);
    const uint64_t first = Random::NextBits();
    Random::InitState(1);
    EXPECT_EQ(Random::NextBits(), first);
    Random::InitState(0);
    // Repeating a seed shows only that the sequence is repeatable. This constant also pins the
    // algorithm, so a changed seeding or output step fails here.
    EXPECT_EQ(Random::NextBits(), 0x99EC5F36CB75F2B4ull);  // xoshiro256** from SplitMix64(0)
}

TEST(Random, IntegerRangesCoverEveryValueAndNothingElse) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // The upper end is excluded: -3 to 3 makes seven values.
    EXPECT_EQ(seen.size(), 7u);
    // An empty or reversed int range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    // This span, 4294967295, does not fit in an int.
    const int wide = Random::Range(INT32_MIN, INT32_MAX);
    EXPECT_LT(wide, INT32_MAX);
}

TEST(Random, FloatRangesStayWithinTheirEnds) {
    Random::InitState(9);
    float lo = 10, hi = -10;
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(0.0f, 2.01f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 2.01f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 0.05f);
    EXPECT_GT(hi, 1.96f);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    // Reversed float ends may give any value between them, unlike the int version.
    const float reversed = Random::Range(2.0f, 1.0f);
    EXPECT_TRUE(reversed >= 1.0f && reversed <= 2.0f);
}

TEST(Random, EveryRunStartsFromTheDefaultSeed) {
    {
        TestWorld tw;
        Random::InitState(1234);
        (void)Random::NextBits();
    }
    TestWorld tw;
    EXPECT_EQ(Random::seed(), Random::kDefaultSeed);
    // Compares a drawn number as well, so resetting the reported seed without the generator would
    // be noticed.
    const uint64_t first = Random::NextBits();
    Random::InitState(Random::kDefaultSeed);
    EXPECT_EQ(Random::NextBits(), first);
}

}  // namespace
}  // namespace henna
