/*
 * Carries a tool through press, drag, release and contact. A press stores the rest position and
 * the grip, a drag applies that grip to the pointer, and a release either hands over to the tap
 * run or goes through ReturnToRest. Contacts look up their effect by tag pair and alone decide
 * when a treatment is complete, while Paint only draws strokes between frames. Finishing sets
 * taskDone, which stops contacts and painting until OnEnable clears it.
 */
#include "game/story/Drag.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/input/Camera.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/story/DragRows.h"

namespace henna::game {

Vec3 Drag::PointerWorld(Vec2 screen) {
    Camera* camera = Camera::main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0})
                  : Vec3{screen.x, screen.y, 0};
}

// Takes its depth from screenPoint, which OnPointerDown sets before the first call of a hold.
// Without a main camera the screen point itself is returned.
Vec3 Drag::CanvasPoint(Vec2 screen) const {
    Camera* camera = Camera::main();
    const Vec3 at{screen.x, screen.y, screenPoint.z};
    return camera ? camera->ScreenToWorldPoint(at) : at;
}

void Drag::Start() {
    // ReturnToRest moves the tool back only once this is set.
    restPos = true;
    boxCollider = Ref<BoxCollider2D>(gameObject().GetComponentInChildren<BoxCollider2D>(true));
    pingPong = Ref<ScalePingPong>(gameObject().GetComponentInChildren<ScalePingPong>(true));
    world().ForEachObject(
        [this](GameObject& o) {
            // An object may carry several box colliders, so its components are walked one by one.
            // The tool's own box can land in the list too, and ColliderManager skips it.
            for (std::size_t i = 0; i < o.componentCount(); ++i) {
                if (auto* box = dynamic_cast<BoxCollider2D*>(o.component(i)))
                    boxColliders.emplace_back(box);
            }
        },
        /*includeInactive=*/false);
}

void Drag::OnEnable() {
    // boxCollider and pingPong stay empty until Start has looked them up, so an enable before that
    // passes over them.
    if (BoxCollider2D* box = boxCollider.get()) box->SetEnabled(true);
    SetIndicatorImage(MouseDownIndicator, true);
    SetIndicatorImage(MouseUpIndicator, true);
    if (indicatorWhenEnabled) {
        if (GameObject* up = MouseUpIndicator.get()) up->SetActive(true);
    }
    if (ScalePingPong* pulse = pingPong.get()) pulse->SetEnabled(true);
    // A tool that is switched on again counts its contacts from zero.
    didTrigger = 0;
    taskDone = false;
}

void Drag::Update() {
    // The tap run goes first so that Paint works from the position it leaves the tool in this
    // frame.
    tap_.Update(*this);
    Paint();
}

float Drag::BrushRadius(const PaintedImage& layer) const {
    if (layer.brushRadius > 0.0f) return layer.brushRadius;
    const BoxCollider2D* box = boxCollider.get();
    const Vec2 size = box ? box->worldRect().size : transform().worldRect().size;
    // A contact box of 40 by 60 gives a radius of 20. The absolute values keep a box with a
    // negative side usable.
    return 0.5f * std::min(std::fabs(size.x), std::fabs(size.y));
}

void Drag::FindPaintedLayers() {
    // Set before the search, so a tool without a tag or without painted layers doesn't walk the
    // whole world again every frame.
    paintedFound_ = true;
    const std::string& toolTag = gameObject().tag();
    if (toolTag.empty()) return;
    world().ForEachObject(
        [&](GameObject& o) {
            if (o.tag().empty()) return;
            const DragRow* row = FindDragRow(o.tag(), toolTag);
            if (!row || row->effect != DragEffect::Colour) return;
            // The sign of the row's step tells the direction: the mask brush with 0.03 reveals the
            // layer, the towel with -0.03 wipes it off.
            if (auto* mask = o.GetComponent<PaintedImage>())
                painted_.push_back({Ref<PaintedImage>(mask), row->alphaStep > 0.0f});
        },
        /*includeInactive=*/true);
}

void Drag::Paint() {
    const bool working = (held_ || tap_.running()) && !taskDone;
    if (!working) {
        // Forgetting the tip makes the next stroke start at the tool's new place instead of
        // drawing a line from where the last one ended.
        haveTip_ = false;
        return;
    }
    if (!paintedFound_) FindPaintedLayers();
    if (painted_.empty()) return;
    const BoxCollider2D* box = boxCollider.get();
    const Vec2 tip = box ? box->worldRect().center : transform().position().xy();
    // Small moves are skipped without updating lastTip_, so they add up: after two moves of 0.3
    // the same way the distance is 0.6 and a stroke is drawn.
    if (haveTip_ && std::hypot(tip.x - lastTip_.x, tip.y - lastTip_.y) < 0.5f) return;
    const Vec2 from = haveTip_ ? lastTip_ : tip;
    for (const PaintedLayer& layer : painted_) {
        PaintedImage* mask = layer.mask.get();
        // The search takes in inactive layers as well, since they may be switched on later, so the
        // active state is checked at each stroke.
        if (mask && mask->isActiveAndEnabled())
            mask->Stroke(from, tip, BrushRadius(*mask), layer.reveal);
    }
    lastTip_ = tip;
    haveTip_ = true;
}

void Drag::OnDisable() {
    tap_.Stop();
    held_ = false;
    haveTip_ = false;
    // As DisableObjects, except for the tool's own active state, which is already going.
    if (BoxCollider2D* box = boxCollider.get()) box->SetEnabled(false);
    HideIndicators();
    taskDone = true;
    SetIndicatorImage(MouseDownIndicator, false);
    SetIndicatorImage(MouseUpIndicator, false);
    // Before the first press InitialPosition is still zero, and without this check the tool would
    // jump to its parent's origin.
    if (isPosAssigned) transform().SetLocalPosition({InitialPosition.x, InitialPosition.y, 0});
}

void Drag::OnPointerDown(const PointerEvent& event) {
    // When the tap logic takes the press, none of the normal hold set-up below happens.
    if (tap_.Pressed(*this, event)) return;
    held_ = true;
    haveTip_ = false;
    if (ScalePingPong* pulse = pingPong.get()) pulse->SetEnabled(false);
    if (GameObject* down = MouseDownIndicator.get()) down->SetActive(true);
    if (GameObject* up = MouseUpIndicator.get()) up->SetActive(false);
    if (AudioSource* sfx = MouseDownSFX.get()) sfx->Play();
    // Stored on the first press only, and before BringTipTo moves the tool, so later presses from
    // elsewhere don't change the rest position.
    if (!isPosAssigned) {
        const Vec3 local = transform().localPosition();
        InitialPosition = {local.x, local.y};
        isPosAssigned = true;
    }
    if (isCanvasObject) {
        // Only the depth of the screen point is used; the grip is kept through `offset`.
        if (Camera* camera = Camera::main())
            screenPoint = camera->WorldToScreenPoint({event.screen.x, event.screen.y, 0});
        const Vec3 finger = CanvasPoint(event.screen);
        // The tip has to be brought over before the offset is measured, or the first drag would
        // pull the tool back to its old grip.
        if (holdByTip) BringTipTo(finger.xy());
        offset = transform().position() - finger;
    } else {
        const Vec3 pointer = PointerWorld(event.screen);
        if (holdByTip) BringTipTo(pointer.xy());
        const Vec3 local = transform().localPosition();
        // With the pointer at 130 and the tool at 100 the grip is 30, so dragging the pointer to
        // 150 puts the tool at 120.
        deltaX = pointer.x - local.x;
        deltaY = pointer.y - local.y;
    }
    if (ParticleSystem* particles = triggerParticles.get()) particles->Play();
}

void Drag::OnPointerDrag(const PointerEvent& event) {
    if (tap_.swallowing()) return;
    if (isCanvasObject) {
        transform().SetPosition(CanvasPoint(event.screen) + offset);
    } else {
        const Vec3 pointer = PointerWorld(event.screen);
        MousePosition = {pointer.x, pointer.y};
        transform().SetLocalPosition({MousePosition.x - deltaX, MousePosition.y - deltaY, 0});
    }
}

void Drag::OnPointerUp(const PointerEvent& event) {
    held_ = false;
    // When the tap logic takes the release, the return to rest is left out here.
    if (tap_.Released(*this, event)) return;
    ReturnToRest();
}

void Drag::ReturnToRest() {
    haveTip_ = false;
    if (ScalePingPong* pulse = pingPong.get()) pulse->SetEnabled(true);
    if (GameObject* down = MouseDownIndicator.get()) down->SetActive(false);
    if (restPos) {
        transform().SetLocalPosition({InitialPosition.x, InitialPosition.y, 0});
        if (GameObject* up = MouseUpIndicator.get()) up->SetActive(true);
    }
    if (ParticleSystem* particles = triggerParticles.get()) particles->Stop();
}

void Drag::OnTriggerEnter2D(Collider2D& other) {
    if (taskDone) return;
    GameObject& target = other.gameObject();
    const DragRow* row = FindDragRow(target.tag(), gameObject().tag());
    if (!row) return;

    bool complete = false;
    switch (row->effect) {
        case DragEffect::Pluck:
            ++didTrigger;
            other.SetEnabled(false);  // each hair is plucked once
            if (auto* body = target.GetComponent<Rigidbody2D>())
                body->SetBodyType(RigidbodyType2D::Dynamic);
            // With totalTriggers at 3, the first two contacts leave at the check below the switch
            // and the third finishes the tool.
            complete = didTrigger >= totalTriggers;
            break;
        case DragEffect::Remove:
            ++didTrigger;
            target.SetActive(false);
            complete = didTrigger >= totalTriggers;
            break;
        case DragEffect::PlaceSlices:
            other.SetEnabled(false);
            if (target.childCount() > 0) target.child(0)->SetActive(true);
            complete = true;
            break;
        case DragEffect::Colour: {
            Image* layer = target.GetComponent<Image>();
            if (!layer) return;
            // Any tint is replaced by white; the alpha is left unclamped on purpose.
            const float alpha = layer->color.a + row->alphaStep;
            layer->color = Color{1.0f, 1.0f, 1.0f, alpha};
            if (row->hideWhenEmpty && alpha <= 0.0f) target.SetActive(false);
            complete = row->done == DragDone::AlphaFull ? alpha >= 1.0f : alpha <= 0.0f;
            // A finished treatment leaves the whole layer on (or off), missed spots too.
            if (auto* mask = target.GetComponent<PaintedImage>(); mask && complete)
                mask->Fill(row->done == DragDone::AlphaFull ? 1.0f : 0.0f);
            break;
        }
    }
    if (!complete) return;

    // Scenes are tried in table order until one accepts, so at most one is told. Empty entries are
    // skipped.
    for (TellTaskScene tell : row->scenes) {
        if (tell && tell()) break;
    }
    DisableObjects();
}

void Drag::DisableObjects() {
    if (BoxCollider2D* box = boxCollider.get()) box->SetEnabled(false);
    HideIndicators();
    gameObject().SetActive(false);
    taskDone = true;
}

void Drag::ColliderManager(bool isTrue) {
    for (const Ref<BoxCollider2D>& ref : boxColliders) {
        BoxCollider2D* box = ref.get();
        // The tool's own box is left out so that switching the others off doesn't stop the tool
        // itself.
        if (box && !(ref == boxCollider)) box->SetEnabled(isTrue);
    }
}

// Moves the tool by the gap between box and point, as the box may sit away from the tool's
// position. With the tool at (0, 0), its box at (0, -80) and the point at (10, 20), the tool goes
// to (10, 100).
void Drag::BringTipTo(Vec2 point) {
    const BoxCollider2D* box = boxCollider.get();
    if (!box) return;
    const Vec2 shift = point - box->worldRect().center;
    transform().SetPosition(transform().position() + Vec3{shift.x, shift.y, 0});
}

void Drag::HideIndicators() {
    if (GameObject* down = MouseDownIndicator.get()) down->SetActive(false);
    if (GameObject* up = MouseUpIndicator.get()) up->SetActive(false);
}

// Switches the Image component and leaves the object's active state alone, which is handled
// separately by the press and release steps.
void Drag::SetIndicatorImage(const Ref<GameObject>& indicator, bool enabled) {
    if (GameObject* o = indicator.get()) {
        if (Image* image = o->GetComponentInChildren<Image>(true)) image->SetEnabled(enabled);
    }
}

}  // namespace henna::game
