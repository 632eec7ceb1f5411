/*
 * Maps a time from 0 to 1 onto an easing curve and translates between curves and their names.
 * EvaluateEase clamps the time and passes it to Evaluate, which picks a base curve and, for the
 * out and in-out shapes, wraps it in Out or InOut. The base curves rely on that clamp, since some
 * have no real value past 1. Only the time is limited: back, elastic, spring and punch curves may
 * leave the range 0 to 1. One constant table serves both name lookups and the list of all eases.
 */
#include "engine/services/Ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace henna {
namespace {

// The size is written by hand: a row too many fails to compile, but a missing one leaves an entry
// with an empty name, which EaseFromName would match to an empty string.
constexpr std::array<std::pair<Ease, std::string_view>, 33> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InQuad, "easeInQuad"},
    {Ease::OutQuad, "easeOutQuad"},
    {Ease::InOutQuad, "easeInOutQuad"},
    {Ease::InCubic, "easeInCubic"},
    {Ease::OutCubic, "easeOutCubic"},
    {Ease::InOutCubic, "easeInOutCubic"},
    {Ease::InQuart, "easeInQuart"},
    {Ease::OutQuart, "easeOutQuart"},
    {Ease::InOutQuart, "easeInOutQuart"},
    {Ease::InQuint, "easeInQuint"},
    {Ease::OutQuint, "easeOutQuint"},
    {Ease::InOutQuint, "easeInOutQuint"},
    {Ease::InSine, "easeInSine"},
    {Ease::OutSine, "easeOutSine"},
    {Ease::InOutSine, "easeInOutSine"},
    {Ease::InExpo, "easeInExpo"},
    {Ease::OutExpo, "easeOutExpo"},
    {Ease::InOutExpo, "easeInOutExpo"},
    {Ease::InCirc, "easeInCirc"},
    {Ease::OutCirc, "easeOutCirc"},
    {Ease::InOutCirc, "easeInOutCirc"},
    {Ease::InBack, "easeInBack"},
    {Ease::OutBack, "easeOutBack"},
    {Ease::InOutBack, "easeInOutBack"},
    {Ease::InElastic, "easeInElastic"},
    {Ease::OutElastic, "easeOutElastic"},
    {Ease::InOutElastic, "easeInOutElastic"},
    {Ease::InBounce, "easeInBounce"},
    {Ease::OutBounce, "easeOutBounce"},
    {Ease::InOutBounce, "easeInOutBounce"},
    {Ease::Spring, "spring"},
    {Ease::Punch, "punch"},
}};

// Derived from kNames at compile time, so the two keep the same order and length. AllEases returns
// a view of this array, which therefore has to outlive every caller.
constexpr std::array<Ease, kNames.size()> kAll = [] {
    std::array<Ease, kNames.size()> all{};
    for (size_t i = 0; i < kNames.size(); ++i)
        all[i] = kNames[i].first;
    return all;
}();

constexpr double kPi = std::numbers::pi;
// How far back pulls past its start, the usual 10% overshoot.
constexpr double kBack = 1.70158;

// The three shapes of a family from its ease-in curve.
template <class In>
double Out(In in, double t) {
    // Turns the curve half a turn about its middle: for quad at t = 0.25 this is 1 - 0.75 * 0.75 =
    // 0.4375.
    return 1.0 - in(1.0 - t);
}
template <class In>
double InOut(In in, double t) {
    // Each half runs the whole curve at double speed and half height, so they meet at 0.5. For
    // quad, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double Power(double t, int n) {
    return std::pow(t, n);
}
double InSine(double t) {
    return 1.0 - std::cos(t * kPi / 2.0);
}
double InExpo(double t) {
    // The power alone would start at 2^-10, about 0.001, so zero is handled apart to begin exactly
    // at 0.
    return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * (t - 1.0));
}
double InCirc(double t) {
    // Needs t no greater than 1, or the root is taken of a negative number and gives NaN.
    return 1.0 - std::sqrt(1.0 - t * t);
}
double InBack(double t) {
    // Negative until t reaches kBack / (kBack + 1), about 0.63; at t = 0.5 it is about -0.088. At
    // t = 1 the bracket is 1, so the curve still ends on 1.
    return t * t * ((kBack + 1.0) * t - kBack);
}
double InElastic(double t) {
    // The formula below leaves about -0.0005 at t = 0, so both ends are returned exactly.
    if (t <= 0.0) return 0.0;
    if (t >= 1.0) return 1.0;
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * kPi / 3.0));
}
double OutBounce(double t) {
    // n is d squared, so n * t * t reaches 1 when t is 1 / d. That makes the four parabolas join
    // at height 1, with no jump between the branches.
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        // Moves t to the lowest point of this arc, where the height is 0.75. The arc reaches 0.5 /
        // d to either side, which adds 0.25 and brings it back to 1; the next two arcs work the
        // same way with smaller dips.
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double InBounce(double t) {
    return 1.0 - OutBounce(1.0 - t);
}

// A fast rise that overshoots the end by under a tenth and settles back on it.
double Spring(double t) {
    const double u = 1.0 - t;
    // A negative u would make the fractional power NaN, so t must not pass 1. At t = 1, u is 0:
    // the sine term vanishes, the last factor is 1 and the result is 1.
    return (std::sin(t * kPi * (0.2 + 2.5 * t * t * t)) * std::pow(u, 2.2) + t) * (1.0 + 1.2 * u);
}

// A shake that swings out to about 1 at once and dies away, each swing about a third of the
// one before.
double Punch(double t) {
    // Unlike the other curves this one ends at 0, not 1. The formula would still leave about 0.001
    // at t = 1, so the end is cut to exactly 0.
    if (t <= 0.0 || t >= 1.0) return 0.0;
    constexpr double period = 0.3;
    // The first peak comes near a quarter period: at t = 0.075 the decay is about 0.59, and 1.7
    // lifts it to about 1.01.
    return std::pow(2.0, -10.0 * t) * std::sin(t * 2.0 * kPi / period) * 1.7;
}

double Evaluate(Ease ease, double t) {
    auto quad = [](double x) { return Power(x, 2); };
    auto cubic = [](double x) { return Power(x, 3); };
    auto quart = [](double x) { return Power(x, 4); };
    auto quint = [](double x) { return Power(x, 5); };
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return quad(t);
        case Ease::OutQuad:
            return Out(quad, t);
        case Ease::InOutQuad:
            return InOut(quad, t);
        case Ease::InCubic:
            return cubic(t);
        case Ease::OutCubic:
            return Out(cubic, t);
        case Ease::InOutCubic:
            return InOut(cubic, t);
        case Ease::InQuart:
            return quart(t);
        case Ease::OutQuart:
            return Out(quart, t);
        case Ease::InOutQuart:
            return InOut(quart, t);
        case Ease::InQuint:
            return quint(t);
        case Ease::OutQuint:
            return Out(quint, t);
        case Ease::InOutQuint:
            return InOut(quint, t);
        case Ease::InSine:
            return InSine(t);
        case Ease::OutSine:
            return Out(InSine, t);
        case Ease::InOutSine:
            return InOut(InSine, t);
        case Ease::InExpo:
            return InExpo(t);
        case Ease::OutExpo:
            return Out(InExpo, t);
        case Ease::InOutExpo:
            return InOut(InExpo, t);
        case Ease::InCirc:
            return InCirc(t);
        case Ease::OutCirc:
            return Out(InCirc, t);
        case Ease::InOutCirc:
            return InOut(InCirc, t);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return Out(InBack, t);
        case Ease::InOutBack:
            return InOut(InBack, t);
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return Out(InElastic, t);
        case Ease::InOutElastic:
            return InOut(InElastic, t);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            // Bounce is defined by its out shape, so this case needs no mirroring.
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(InBounce, t);
        case Ease::Spring:
            return Spring(t);
        case Ease::Punch:
            return Punch(t);
    }
    // Reached only by a value that no case handles, which then behaves as linear.
    return t;
}

}  // namespace

bool EaseFromName(std::string_view name, Ease& out) {
    for (const auto& [ease, easeName] : kNames) {
        // The match is exact, including case; when nothing matches, out keeps the value the caller
        // gave it.
        if (easeName == name) {
            out = ease;
            return true;
        }
    }
    return false;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [candidate, name] : kNames) {
        if (candidate == ease) return name;
    }
    // A value absent from the table gets the linear name, in line with Evaluate's fallback.
    return "linear";
}

std::span<const Ease> AllEases() {
    return kAll;
}

float EvaluateEase(Ease ease, float t) {
    // Written as a negated test so NaN lands on the start as well.
    if (!(t > 0.0f)) t = 0.0f;
    // Keeps InCirc and Spring within the range where their root and power are defined.
    if (t > 1.0f) t = 1.0f;
    return static_cast<float>(Evaluate(ease, static_cast<double>(t)));
}

}  // namespace henna
