/*
 * Pins down the easing curves as functions of progress and the text names that select them. Loops
 * over AllEases cover the rules shared by the whole set, while tables hold exact names, known
 * values and the in, out and in-out families. Extreme samples a curve to bound how far it leaves
 * the range 0 to 1. The tests share no state, so they can run in any order.
 */
#include "engine/services/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace henna {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExceptPunch) {
    for (Ease ease : AllEases()) {
        SCOPED_TRACE(std::string(EaseName(ease)));
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-6f);
        // Punch is a shake that comes back to where it began, so it ends at 0 and not at 1.
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), ease == Ease::Punch ? 0.0f : 1.0f, 1e-6f);
        // Progress outside 0..1 is held at the ends.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), EvaluateEase(ease, 0.0f));
        EXPECT_EQ(EvaluateEase(ease, 7.0f), EvaluateEase(ease, 1.0f));
        // NaN fails every ordered comparison, so a plain clamp can let it through; here it must
        // count as the start.
        EXPECT_EQ(EvaluateEase(ease, NAN), EvaluateEase(ease, 0.0f));
    }
}

TEST(Ease, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease ease : AllEases()) {
        // The start value differs from every curve but Punch, so a parse that reports success
        // without setting the result is noticed.
        Ease parsed = Ease::Punch;
        ASSERT_TRUE(EaseFromName(EaseName(ease), parsed)) << EaseName(ease);
        EXPECT_EQ(parsed, ease);
    }
    // Matching is exact: a capital first letter, all lower case, a trailing space and the empty
    // name are each refused.
    for (const char* name : {"", "EaseOutBounce", "easeoutbounce", "easeOutBounce ", "clerp"}) {
        // A refused name must leave the caller's value as it was, so a default set beforehand
        // survives.
        Ease out = Ease::Spring;
        EXPECT_FALSE(EaseFromName(name, out)) << name;
        EXPECT_EQ(out, Ease::Spring);
    }
}

TEST(Ease, NamesTheGameUses) {
    struct Case {
        const char* name;
        Ease ease;
    };
    const Case cases[] = {
        {"linear", Ease::Linear},
        {"spring", Ease::Spring},
        {"easeOutBack", Ease::OutBack},
        {"easeInBack", Ease::InBack},
        {"easeInBounce", Ease::InBounce},
        {"easeOutBounce", Ease::OutBounce},
        {"easeOutElastic", Ease::OutElastic},
        {"easeInElastic", Ease::InElastic},
        {"easeInOutSine", Ease::InOutSine},
        {"punch", Ease::Punch},
    };
    for (const auto& c : cases) {
        Ease out = Ease::Linear;
        EXPECT_TRUE(EaseFromName(c.name, out)) << c.name;
        EXPECT_EQ(out, c.ease) << c.name;
    }
}

TEST(Ease, KnownMidpoints) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values can be worked out by hand: InQuint at 0.5 is 0.5 to the fifth, 0.03125; InOutQuad
    // at 0.25 is 2 * 0.25 * 0.25 = 0.125; InBounce at 0.5 is 1 - 0.765625 = 0.234375, the mirror
    // of OutBounce.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 1.0f - std::cos(3.14159265f / 4.0f)},
        {Ease::OutSine, 0.5f, std::sin(3.14159265f / 4.0f)},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, std::sqrt(0.75f)},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.25f, 0.47265625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EvaluateEase(c.ease, c.t), c.expected, 1e-5f)
            << EaseName(c.ease) << " at " << c.t;
    }
}

TEST(Ease, OutMirrorsInAndInOutIsSymmetric) {
    // Each row is in, out, in-out; the checks below pick the curves by that position.
    const Ease families[][3] = {
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& family : families) {
        SCOPED_TRACE(std::string(EaseName(family[0])));
        for (float t : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f}) {
            // With the quadratic family at t = 0.3, out gives 1 - 0.7 * 0.7 = 0.51.
            EXPECT_NEAR(EvaluateEase(family[1], t), 1.0f - EvaluateEase(family[0], 1.0f - t),
                        1e-5f);
            // In-out is its own mirror about the middle: InOutQuad gives 0.18 at 0.3 and 0.82 at
            // 0.7.
            EXPECT_NEAR(EvaluateEase(family[2], 1.0f - t), 1.0f - EvaluateEase(family[2], t),
                        1e-5f);
        }
        EXPECT_NEAR(EvaluateEase(family[2], 0.5f), 0.5f, 1e-5f);
    }
}

// Walks 1001 evenly spaced points, both ends included, and keeps the largest or smallest value. A
// peak between two points is slightly underrated, so the limits tested against it are loose.
float Extreme(Ease ease, bool highest) {
    float best = EvaluateEase(ease, 0.0f);
    for (int i = 1; i <= 1000; ++i) {
        float v = EvaluateEase(ease, static_cast<float>(i) / 1000.0f);
        best = highest ? std::max(best, v) : std::min(best, v);
    }
    return best;
}

TEST(Ease, OvershootingCurvesLeaveTheRangeAndPunchShakesBothWays) {
    EXPECT_LT(Extreme(Ease::InBack, false), -0.05f);
    EXPECT_GT(Extreme(Ease::OutBack, true), 1.05f);
    EXPECT_GT(Extreme(Ease::OutElastic, true), 1.05f);
    EXPECT_GT(Extreme(Ease::Spring, true), 1.05f);
    // Spring has a ceiling as well as a floor: it must overshoot, but by less than a fifth.
    EXPECT_LT(Extreme(Ease::Spring, true), 1.2f);
    EXPECT_GT(Extreme(Ease::Punch, true), 0.5f);
    EXPECT_LT(Extreme(Ease::Punch, false), -0.1f);
    // Bounces never leave the range.
    EXPECT_GE(Extreme(Ease::OutBounce, false), 0.0f);
    EXPECT_LE(Extreme(Ease::OutBounce, true), 1.0f + 1e-6f);
}

}  // namespace
}  // namespace henna
