/*
 * Starts a move, a rotation and a scale tween on one object from their property records and,
 * beside each, a routine that sets the pauses on that tween's handle. StartEach picks the kinds
 * marked yes, and each Initialize function raises its kind's two flags and issues the tween before
 * it starts the routine. The routine reaches flags and handle through the pointers in DelayKind,
 * so one body serves all three kinds and sees changes made while it waits.
 */
#include "game/ui_anim/MRS_Manager.h"

#include "engine/services/Random.h"
#include "game/ui_anim/TimedWait.h"

namespace henna::game {

void MRS_Manager::OnEnable() {
    // Start tests the same flag the other way round, so a setting that does not change between the
    // two calls starts the tweens from just one of them.
    if (isWhenEnabled) StartEach();
}

void MRS_Manager::Start() {
    if (!isWhenEnabled) StartEach();
    // Takes the handles from the tweens found on the object, over those stored by the Initialize
    // functions. If two share a type, the later one in the list wins.
    for (const TweenInfo& t : Tween::TweensOf(gameObject())) {
        if (t.type == "move")
            moveTween = t.id;
        else if (t.type == "rotate")
            rotateTween = t.id;
        else if (t.type == "scale")
            scaleTween = t.id;
    }
}

void MRS_Manager::StartEach() {
    if (movementProps.moveNow == MoveNow::yes) InitializeMove();
    if (rotationProps.rotateNow == RotateNow::yes) InitializeRotate();
    if (scaleProps.scaleNow == ScaleNow::yes) InitializeScale();
}

void MRS_Manager::InitializeMove() {
    const MovementProperties& p = movementProps;
    Transform& t = transform();
    if (p.fromCurrentPosition) {
        // The first start only records the place, in the space that isLocal selects. Later starts
        // put the object back there, as it would otherwise set off from wherever the last move
        // left it. This setting wins over moveFrom when both are on.
        if (!isSet) {
            tempPos = p.isLocal ? t.localPosition() : t.position();
            isSet = true;
        } else if (p.isLocal) {
            t.SetLocalPosition(tempPos);
        } else {
            t.SetPosition(tempPos);
        }
    } else if (p.moveFrom) {
        if (p.isLocal)
            t.SetLocalPosition(p.moveFromPosition);
        else
            t.SetPosition(p.moveFromPosition);
    }
    // Raised on every start, because an earlier routine may have left them down: the fixed pause
    // lowers the run flag when it is done, and a random pause holds the draw flag down while it
    // waits.
    canMove = true;
    setMoveDelay = true;
    // The handle is taken from every start, so the pauses follow the tween running now (an
    // enable after the first would otherwise leave them on a tween that is gone).
    moveTween = Tween::MoveTo(gameObject(), TweenArgs()
                                                .Set(xAxis, p.moveToPosition.x)
                                                .Set(yAxis, p.moveToPosition.y)
                                                .Set(zAxis, p.moveToPosition.z)
                                                .Set(tweenTime, p.moveTime)
                                                .Set(isLocal, p.isLocal)
                                                .Set(ignoreTimeScale, p.ignoreTimeScale)
                                                .Set(easeType, EnumToString(p.easeType))
                                                .Set(loopType, EnumToString(p.loopType)));
    StartCoroutine(DelayRoutine(MoveKind()));
}

void MRS_Manager::InitializeRotate() {
    const RotationProperties& p = rotationProps;
    canRorate = true;
    setRotationDelay = true;
    // `rotations` counts whole turns about each axis, on top of where the object stands.
    Vec3 target = p.rotationAngle;
    // With z = 2 on an object standing at 30 degrees, the target is 30 + 2 * 360 = 750. With type
    // angle, the record's value is used as the target unchanged.
    if (p.rotationType == RotationType::rotations)
        target = transform().localEulerAngles() + p.rotationAngle * 360.0f;
    rotateTween = Tween::RotateTo(gameObject(), TweenArgs()
                                                    .Set(xAxis, target.x)
                                                    .Set(yAxis, target.y)
                                                    .Set(zAxis, target.z)
                                                    .Set(tweenTime, p.rotationTime)
                                                    .Set(isLocal, p.isLocal)
                                                    .Set(ignoreTimeScale, p.ignoreTimeScale)
                                                    .Set(easeType, EnumToString(p.easeType))
                                                    .Set(loopType, EnumToString(p.loopType)));
    StartCoroutine(DelayRoutine(RotateKind()));
}

void MRS_Manager::InitializeScale() {
    canScale = true;
    setScaleDelay = true;
    // The tween is issued before the routine starts, so the routine finds the new handle from its
    // first read.
    ScaleHandler();
    StartCoroutine(DelayRoutine(ScaleKind()));
}

void MRS_Manager::ScaleHandler() {
    const ScaleProperties& p = scaleProps;
    if (p.fromTo) transform().SetLocalScale(p.scaleFrom);
    scaleTween = Tween::ScaleTo(gameObject(), TweenArgs()
                                                  .Set(xAxis, p.scaleTo.x)
                                                  .Set(yAxis, p.scaleTo.y)
                                                  .Set(zAxis, p.scaleTo.z)
                                                  .Set(tweenTime, p.scaleTime)
                                                  .Set(isLocal, p.isLocal)
                                                  .Set(ignoreTimeScale, p.ignoreTimeScale)
                                                  .Set(easeType, EnumToString(p.easeType))
                                                  .Set(loopType, EnumToString(p.loopType)));
}

// The list fills DelayKind by position, so it must follow the field order of the struct; two
// swapped floats would still compile. The settings are copied here, so later edits do not reach a
// running routine, while the flags and the handle are shared by pointer and must outlive it.
MRS_Manager::DelayKind MRS_Manager::MoveKind() {
    const MovementProperties& p = movementProps;
    return {&canMove,
            &setMoveDelay,
            &moveTween,
            p.fixMoveDelay,
            p.fixMoveDelayValue,
            p.randomMoveDelay,
            p.minMoveDelayValue,
            p.maxMoveDelayValue,
            p.moveTime,
            p.ignoreTimeScale};
}

MRS_Manager::DelayKind MRS_Manager::RotateKind() {
    const RotationProperties& p = rotationProps;
    return {&canRorate,
            &setRotationDelay,
            &rotateTween,
            p.fixRotationDelay,
            p.fixRotationDelayValue,
            p.randomRotationDelay,
            p.minRotationDelayValue,
            p.maxRotationDelayValue,
            p.rotationTime,
            p.ignoreTimeScale};
}

MRS_Manager::DelayKind MRS_Manager::ScaleKind() {
    const ScaleProperties& p = scaleProps;
    return {&canScale,
            &setScaleDelay,
            &scaleTween,
            p.fixScaleDelay,
            p.fixScaleDelayValue,
            p.randomScaleDelay,
            p.minScaleDelayValue,
            p.maxScaleDelayValue,
            p.scaleTime,
            p.ignoreTimeScale};
}

Routine MRS_Manager::DelayRoutine(DelayKind k) {
    // The tween has already been issued by now, so this wait holds back only the pause settings
    // and not the tween's own start.
    if (isInitialDelay) co_await TimedWait(initialDelay, k.ignoreTimeScale);
    // Nothing to do without a pause setting. A tween that ignores the time scale gets no pauses
    // from here either, even if one is set.
    if ((!k.fixed && !k.random) || k.ignoreTimeScale) co_return;
    while (*k.run) {
        // A fixed pause above zero is tried first and wins over a random one. A fixed pause of
        // zero falls through to the random check.
        if (k.fixed && k.fixedValue > 0.0f) {
            co_await Wait(0.05);
            // The value stays the same for each repetition, so it is set once and the routine
            // ends.
            Tween::SetDelay(*k.handle, k.fixedValue);
            *k.run = false;
            co_await NextFrame();
            co_return;
        }
        // The minimum may be zero but the maximum must be above it, so 0 to 1.5 passes and 0 to 0
        // does not.
        if (k.random && k.minValue >= 0.0f && k.maxValue > 0.0f) {
            // While the handle is still 0 no pause is drawn, and the check comes round again on
            // the next frame.
            if (*k.draw && *k.handle != 0) {
                *k.draw = false;
                const float r = Random::Range(k.minValue, k.maxValue + 0.01f);
                Tween::SetDelay(*k.handle, r);
                // Waits for the pause and one run of the tween before drawing again: a pause of
                // 1.2 with a tween time of 1.6 gives 2.8 seconds.
                co_await Wait(static_cast<double>(r) + k.tweenTime);
                *k.draw = true;
            }
            // Each pass must yield here, or a pass that draws nothing would loop forever within
            // one frame.
            co_await NextFrame();
            continue;
        }
        *k.run = false;
        // Reached when a pause is switched on but its numbers are unusable, such as a fixed pause
        // of 0 with no random one.
        co_await NextFrame();
        co_return;
    }
}

}  // namespace henna::game
