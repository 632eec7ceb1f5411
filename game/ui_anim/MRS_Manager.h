// MRS_Manager: up to three independent tweens on its own object, a move, a rotation and a
// scale, each with its own record. Each can loop or ping-pong, and a looping one can pause a
// fixed or a random time between repetitions.
//
//   a lantern that sways and rests:  rotationProps = {rotateNow: yes, loopType: pingPong,
//                                      rotationAngle: [0, 0, 8], rotationTime: 1.6,
//                                      randomRotationDelay: true, maxRotationDelayValue: 1.5}
//   a button that breathes:          scaleProps = {scaleNow: yes, loopType: pingPong,
//                                      scaleTo: [1.06, 1.06, 1], scaleTime: 0.8}
//
// The tweens start once when the scene starts, or every time the component is enabled with
// `isWhenEnabled` (order: move, rotate, scale). A new tween of a kind replaces the running one
// of that kind on the object, so an object that also pops in should carry this on a child.
// A rotation of type `rotations` reads `rotationAngle` as whole turns about each axis.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Enums.h"
#include "engine/tween/Tween.h"

namespace henna::game {

namespace mrs {
/// Ease of a tween; the value's name is the ease name handed to the tween runner.
enum class EaseType {
    linear = 0,
    spring = 1,
    easeOutBack = 2,
    easeInBack = 3,
    easeInBounce = 4,
    easeOutBounce = 5,
    easeOutElastic = 6,
    easeInElastic = 7,
};
/// Repetition of a tween; the value's name is the loop type handed to the tween runner.
enum class LoopType { none = 0, loop = 1, pingPong = 2 };
}  // namespace mrs

enum class MoveNow { no = 0, yes = 1 };
enum class RotateNow { no = 0, yes = 1 };
enum class ScaleNow { no = 0, yes = 1 };
/// `angle`: rotate to `rotationAngle` degrees; `rotations`: turn by that many whole turns.
enum class RotationType { angle = 0, rotations = 1 };

struct MovementProperties {
    using EaseType = mrs::EaseType;
    using LoopType = mrs::LoopType;

    MoveNow moveNow = MoveNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool moveFrom = false;             ///< start each move at moveFromPosition
    bool fromCurrentPosition = false;  ///< start each move where the object first stood
    Vec3 moveFromPosition{};
    Vec3 moveToPosition{};
    float moveTime = 0.0f;  ///< seconds
    bool isLocal = false;   ///< positions are local to the parent
    bool ignoreTimeScale = false;
    bool fixMoveDelay = false;
    float fixMoveDelayValue = 0.0f;  ///< seconds between repetitions
    bool randomMoveDelay = false;
    float minMoveDelayValue = 0.0f;  ///< seconds
    float maxMoveDelayValue = 0.0f;  ///< seconds
    bool isInLoop = false;           ///< editor only

    template <class V>
    void visit(V& v) {
        v("moveNow", moveNow);
        v("easeType", easeType);
        v("loopType", loopType);
        v("moveFrom", moveFrom);
        v("fromCurrentPosition", fromCurrentPosition);
        v("moveFromPosition", moveFromPosition);
        v("moveToPosition", moveToPosition);
        v("moveTime", moveTime);
        v("isLocal", isLocal);
        v("ignoreTimeScale", ignoreTimeScale);
        v("fixMoveDelay", fixMoveDelay);
        v("fixMoveDelayValue", fixMoveDelayValue);
        v("randomMoveDelay", randomMoveDelay);
        v("minMoveDelayValue", minMoveDelayValue);
        v("maxMoveDelayValue", maxMoveDelayValue);
        v("isInLoop", isInLoop);
    }

    /// Editing: a fixed pause was chosen, so the random one goes (at most one kind of pause).
    void OnFixChange() { randomMoveDelay = false; }
    /// Editing: a random pause was chosen, so the fixed one goes.
    void OnRandomChange() { fixMoveDelay = false; }
};

struct RotationProperties {
    using EaseType = mrs::EaseType;
    using LoopType = mrs::LoopType;

    RotateNow rotateNow = RotateNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    RotationType rotationType = RotationType::angle;
    Vec3 rotationAngle{};  ///< degrees (angle) or whole turns (rotations)
    float rotationTime = 0.0f;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool fixRotationDelay = false;
    float fixRotationDelayValue = 0.0f;
    bool randomRotationDelay = false;
    float minRotationDelayValue = 0.0f;
    float maxRotationDelayValue = 0.0f;
    bool isStyleChanged = false;         ///< editor only
    bool isFixOrRandomRotation = false;  ///< editor only
    bool isLoop = false;                 ///< editor only

    template <class V>
    void visit(V& v) {
        v("rotateNow", rotateNow);
        v("easeType", easeType);
        v("loopType", loopType);
        v("rotationType", rotationType);
        v("rotationAngle", rotationAngle);
        v("rotationTime", rotationTime);
        v("isLocal", isLocal);
        v("ignoreTimeScale", ignoreTimeScale);
        v("fixRotationDelay", fixRotationDelay);
        v("fixRotationDelayValue", fixRotationDelayValue);
        v("randomRotationDelay", randomRotationDelay);
        v("minRotationDelayValue", minRotationDelayValue);
        v("maxRotationDelayValue", maxRotationDelayValue);
        v("isStyleChanged", isStyleChanged);
        v("isFixOrRandomRotation", isFixOrRandomRotation);
        v("isLoop", isLoop);
    }

    void OnFixChange() { randomRotationDelay = false; }
    void OnRandomChange() { fixRotationDelay = false; }
};

struct ScaleProperties {
    using EaseType = mrs::EaseType;
    using LoopType = mrs::LoopType;

    ScaleNow scaleNow = ScaleNow::no;
    EaseType easeType = EaseType::linear;
    LoopType loopType = LoopType::none;
    bool fromTo = false;  ///< set the scale to scaleFrom before each start
    Vec3 scaleFrom{};
    Vec3 scaleTo{};
    float scaleTime = 0.0f;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool fixScaleDelay = false;
    float fixScaleDelayValue = 0.0f;
    bool randomScaleDelay = false;
    float minScaleDelayValue = 0.0f;
    float maxScaleDelayValue = 0.0f;
    bool isPingPong = false;  ///< editor only

    template <class V>
    void visit(V& v) {
        v("scaleNow", scaleNow);
        v("easeType", easeType);
        v("loopType", loopType);
        v("fromTo", fromTo);
        v("scaleFrom", scaleFrom);
        v("scaleTo", scaleTo);
        v("scaleTime", scaleTime);
        v("isLocal", isLocal);
        v("ignoreTimeScale", ignoreTimeScale);
        v("fixScaleDelay", fixScaleDelay);
        v("fixScaleDelayValue", fixScaleDelayValue);
        v("randomScaleDelay", randomScaleDelay);
        v("minScaleDelayValue", minScaleDelayValue);
        v("maxScaleDelayValue", maxScaleDelayValue);
        v("isPingPong", isPingPong);
    }

    void OnFixChange() { randomScaleDelay = false; }
    void OnRandomChange() { fixScaleDelay = false; }
};

class MRS_Manager final : public Component {
  public:
    bool isWhenEnabled = false;  ///< start on every enable instead of once at scene start
    bool isInitialDelay = false;
    float initialDelay = 0.0f;  ///< seconds at the start of each pause routine
    MovementProperties movementProps;
    RotationProperties rotationProps;
    ScaleProperties scaleProps;

    template <class V>
    void visit(V& v) {
        v("isWhenEnabled", isWhenEnabled);
        v("isInitialDelay", isInitialDelay);
        v("initialDelay", initialDelay);
        v("movementProps", movementProps);
        v("rotationProps", rotationProps);
        v("scaleProps", scaleProps);
    }

    /// Starts the move tween and its pause routine.
    void InitializeMove();
    /// Starts the rotation tween and its pause routine.
    void InitializeRotate();
    /// Starts the scale tween and its pause routine.
    void InitializeScale();
    /// Issues the scale tween alone.
    void ScaleHandler();

    void OnEnable() override;
    void Start() override;

  private:
    /// One kind's pause settings, as the pause routine reads them.
    struct DelayKind {
        bool* run;
        bool* draw;
        TweenId* handle;
        bool fixed;
        float fixedValue;
        bool random;
        float minValue;
        float maxValue;
        float tweenTime;
        bool ignoreTimeScale;
    };
    [[nodiscard]] DelayKind MoveKind();
    [[nodiscard]] DelayKind RotateKind();
    [[nodiscard]] DelayKind ScaleKind();
    Routine DelayRoutine(DelayKind kind);
    void StartEach();

    bool canMove = false;
    bool canRorate = false;
    bool canScale = false;
    bool setMoveDelay = false;
    bool setRotationDelay = false;
    bool setScaleDelay = false;
    bool isSet = false;
    // Parameter names handed to the tween runner.
    const std::string xAxis = "x";
    const std::string yAxis = "y";
    const std::string zAxis = "z";
    const std::string easeType = "easetype";
    const std::string isLocal = "islocal";
    const std::string tweenTime = "time";
    const std::string loopType = "loopType";
    const std::string ignoreTimeScale = "ignoretimescale";
    TweenId moveTween = 0;
    TweenId rotateTween = 0;
    TweenId scaleTween = 0;
    Vec3 tempPos{};
};

}  // namespace henna::game

namespace henna {
template <>
struct EnumNames<game::mrs::EaseType> {
    static constexpr EnumEntry entries[] = {
        {"linear", 0},       {"spring", 1},        {"easeOutBack", 2},    {"easeInBack", 3},
        {"easeInBounce", 4}, {"easeOutBounce", 5}, {"easeOutElastic", 6}, {"easeInElastic", 7}};
};
template <>
struct EnumNames<game::mrs::LoopType> {
    static constexpr EnumEntry entries[] = {{"none", 0}, {"loop", 1}, {"pingPong", 2}};
};
template <>
struct EnumNames<game::MoveNow> {
    static constexpr EnumEntry entries[] = {{"no", 0}, {"yes", 1}};
};
template <>
struct EnumNames<game::RotateNow> {
    static constexpr EnumEntry entries[] = {{"no", 0}, {"yes", 1}};
};
template <>
struct EnumNames<game::ScaleNow> {
    static constexpr EnumEntry entries[] = {{"no", 0}, {"yes", 1}};
};
template <>
struct EnumNames<game::RotationType> {
    static constexpr EnumEntry entries[] = {{"angle", 0}, {"rotations", 1}};
};
}  // namespace henna
