// Ease: the easing curves of the tween runner, chosen by name ("easeOutBounce").
//
// Each curve maps progress t in 0..1 to an eased fraction of the way: 0 at the start and 1 at
// the end. Back, elastic and spring overshoot on the way; punch is a shake that starts and
// ends at 0.
#pragma once

#include <span>
#include <string_view>

namespace henna {

/// The easing curves; names below are how scenes and components ask for them.
enum class Ease {
    Linear,     ///< "linear"
    InQuad,     ///< "easeInQuad"
    OutQuad,    ///< "easeOutQuad"
    InOutQuad,  ///< "easeInOutQuad"
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,   ///< pulls back below 0 before going
    OutBack,  ///< overshoots 1 before settling
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,  ///< "easeOutBounce": bounces on arrival
    InOutBounce,
    Spring,  ///< "spring": overshoots and settles like a spring
    Punch,   ///< "punch": a decaying shake, 0 at both ends
};

/// Looks up a name such as "linear", "spring" or "easeInOutSine" (exact letter case);
/// returns false and leaves `out` alone for an unknown name.
[[nodiscard]] bool EaseFromName(std::string_view name, Ease& out);
/// The name EaseFromName accepts for `ease`.
[[nodiscard]] std::string_view EaseName(Ease ease);
/// Every curve, in declaration order.
[[nodiscard]] std::span<const Ease> AllEases();

/// The eased fraction at progress `t`; t is clamped to 0..1 (NaN counts as 0).
[[nodiscard]] float EvaluateEase(Ease ease, float t);

}  // namespace henna
