// UIAnimationsManager: makes a group of interface items appear one after another.
//
//   items pop in, in list order:    scaleAbleItems = [Play, Settings, Exit]
//   shown together afterwards:      nonScaleAbleItems = [Hint]
//   for a panel shown while paused: ignoreTime = true
//
// Every enable replays the sequence: each item is stopped, shrunk (to zero, or to `scaleFrom`
// with `fromTo`) and hidden; then one by one they are shown and scaled up to 1 (or `scaleTo`),
// `nextScaleDelay` apart, optionally spinning about one axis and fading in. With `inLoop` the
// whole sequence replays every loop period; setting `reFresh` replays it on the next frame.
// With `fromTo` or `alphaChange` the items' images are re-coloured (transparent black, then
// white), so put it on items whose image is white or on containers without an image.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Enums.h"

namespace henna::game {

/// Ease of the scale tween; the value's name is the ease name handed to the tween runner.
enum class ScaleType {
    linear = 0,
    easeOutBack = 1,
    easeInBack = 2,
    easeInBounce = 3,
    easeOutBounce = 4,
    easeOutElastic = 5,
    easeInElastic = 6,
};

/// Which spin goes with the pop-in, if any.
enum class AnimationType {
    firstAnimType = 0,   ///< no spin
    secondAnimType = 1,  ///< about x
    thirdAnimType = 2,   ///< about y
    forthAnimType = 3,   ///< about z
};

class UIAnimationsManager final : public Component {
  public:
    std::vector<Ref<GameObject>> scaleAbleItems;     ///< pop in one by one, in list order
    std::vector<Ref<GameObject>> nonScaleAbleItems;  ///< shown together after the last pop-in
    bool isInitialDelay = false;
    float initialDelay = 0.0f;    ///< seconds before the first item
    float scaleTime = 1.0f;       ///< seconds of each scale tween and spin
    float nextScaleDelay = 0.3f;  ///< seconds from one item's start to the next
    float appearTime = 1.0f;      ///< the fade takes appearTime * 60 steps of appearTime / 60 s
    float noOfRotations = 2.0f;   ///< target angle of the spin, degrees
    bool alphaChange = false;     ///< fade the items' images in
    bool fromTo = false;          ///< scale from scaleFrom to scaleTo instead of 0 to 1
    Vec3 scaleFrom{0, 0, 0};
    Vec3 scaleTo{0, 0, 0};
    bool ignoreTime = false;  ///< tweens and waits run in real time (panels shown while paused)
    bool inLoop = false;      ///< replay the sequence every loop period
    ScaleType scaleType = ScaleType::linear;
    AnimationType animationType = AnimationType::firstAnimType;
    bool reFresh = false;  ///< replay on the next frame; clears itself

    template <class V>
    void visit(V& v) {
        v("scaleAbleItems", scaleAbleItems);
        v("nonScaleAbleItems", nonScaleAbleItems);
        v("isInitialDelay", isInitialDelay);
        v("initialDelay", initialDelay);
        v("scaleTime", scaleTime);
        v("nextScaleDelay", nextScaleDelay);
        v("appearTime", appearTime);
        v("noOfRotations", noOfRotations);
        v("alphaChange", alphaChange);
        v("fromTo", fromTo);
        v("scaleFrom", scaleFrom);
        v("scaleTo", scaleTo);
        v("ignoreTime", ignoreTime);
        v("inLoop", inLoop);
        v("scaleType", scaleType);
        v("animationType", animationType);
        v("reFresh", reFresh);
    }

    /// Resets every item and starts the sequence (also run on enable and by the loop).
    void AnimEffect();

    void OnEnable() override;
    void Update() override;

  private:
    Routine Appear();
    Routine FadeIn(Ref<GameObject> item);
    void PopIn(GameObject& item) const;

    // Parameter names handed to the tween runner.
    const std::string xAxis = "x";
    const std::string yAxis = "y";
    const std::string zAxis = "z";
    const std::string timeHash = "time";
    const std::string easeType = "easeType";
    const std::string ignoreTimeScale = "ignoretimescale";
    const std::string rotationCycle = "rotation";
    float loopDelay = 0.0f;  // the loop period
    float timeCount = 0.0f;  // scaled seconds since the last replay
};

}  // namespace henna::game

namespace henna {
template <>
struct EnumNames<game::ScaleType> {
    static constexpr EnumEntry entries[] = {
        {"linear", 0},        {"easeOutBack", 1},    {"easeInBack", 2},   {"easeInBounce", 3},
        {"easeOutBounce", 4}, {"easeOutElastic", 5}, {"easeInElastic", 6}};
};
template <>
struct EnumNames<game::AnimationType> {
    static constexpr EnumEntry entries[] = {
        {"firstAnimType", 0}, {"secondAnimType", 1}, {"thirdAnimType", 2}, {"forthAnimType", 3}};
};
}  // namespace henna
