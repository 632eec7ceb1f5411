// Sparkles of a burst fly out, fade and shrink, the same way every time.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backends/sdl/SparkleBurst.h"

namespace henna::sdl {
namespace {

float Distance(Vec2 v) {
    return std::hypot(v.x, v.y);
}

TEST(SparkleBurst, SparklesSpreadOutAndFadeByTheEnd) {
    // Distances are summed over all 32 sparkles, so one slow sparkle can't fail the test, while
    // fading and shrinking are checked on each.
    float early = 0.0f, late = 0.0f;
    for (int i = 0; i < 32; ++i) {
        const Sparkle start = SparkleOf(7, i, 0.05f);
        const Sparkle middle = SparkleOf(7, i, 0.5f);
        const Sparkle end = SparkleOf(7, i, 1.0f);
        early += Distance(start.offset);
        late += Distance(middle.offset);
        EXPECT_GT(middle.alpha, 0.0f);
        EXPECT_FLOAT_EQ(end.alpha, 0.0f);
        EXPECT_LT(middle.size, start.size);
    }
    // Flight at a steady speed would make this ratio 0.5 / 0.05 = 10, so asking for 3 leaves room
    // for sparkles that slow down.
    EXPECT_GT(late, early * 3.0f);
}

TEST(SparkleBurst, ABurstLooksTheSameEachTimeAndBurstsDiffer) {
    const Sparkle a = SparkleOf(3, 5, 0.4f);
    const Sparkle b = SparkleOf(3, 5, 0.4f);
    EXPECT_EQ(a.offset, b.offset);
    // Only the first argument differs between the two calls, so a single matching offset among the
    // 16 pairs fails the test.
    int same = 0;
    for (int i = 0; i < 16; ++i)
        same += SparkleOf(3, i, 0.4f).offset == SparkleOf(4, i, 0.4f).offset ? 1 : 0;
    EXPECT_EQ(same, 0);
}

TEST(SparkleBurst, SparklesGoInEveryDirection) {
    int left = 0, right = 0, up = 0, down = 0;
    for (int i = 0; i < 64; ++i) {
        const Vec2 o = SparkleOf(11, i, 0.3f).offset;
        (o.x < 0 ? left : right)++;
        (o.y < 0 ? up : down)++;
    }
    // An even scatter puts about 32 of the 64 on each side, so the bound of 10 allows a lopsided
    // burst. An offset of exactly zero counts as right or down.
    EXPECT_GT(left, 10);
    EXPECT_GT(right, 10);
    EXPECT_GT(up, 10);
    EXPECT_GT(down, 10);
}

}  // namespace
}  // namespace henna::sdl
