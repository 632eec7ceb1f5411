// Drag: the one component on every makeover tool (tweezer, pimple remover, lemon bowl, mask
// brush, towel, shampoo bottle, shower, haldi leaf, sponge).
//
// The tool follows the finger while held, shows a press indicator (and a rest indicator while
// it rests), and jumps back to its rest position when let go. Each 2D trigger contact that
// begins between the tool and a tagged target applies the effect of the pair (target tag,
// tool tag) from one table (DragRows.cpp); when the pair's treatment is complete the tool tells
// the running task scene (TaskEngaged through its Instance) and switches itself off.
//
// The tool keeps the grip taken at the press, so it follows the finger one to one. A tool that
// works with its tip (the tweezer, the pimple remover: the tip is far below the middle a
// player presses) is taken up by its tip instead: the press brings the tip under the finger,
// and a finger put on a hair or a pimple works on it.
//
// On a colour layer that is drawn through a paint mask (PaintedImage), the tool also paints
// where its working end goes while it is held or goes by itself: a soft round brush (the
// layer's, else as wide as the end's contact box) puts the layer on (or, for the wiping
// tools, takes it off). The treatment is still counted by contacts; when it is complete the
// whole layer is put on (or taken off), so the finished look never depends on a spot missed.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/PaintedImage.h"
#include "game/story/ToolTap.h"
#include "game/ui_anim/ScalePingPong.h"

namespace henna::game {

class Drag final : public Component {
  public:
    bool isCanvasObject = false;  ///< positioned through the camera (true) or in its parent's plane
    Ref<AudioSource> MouseDownSFX;         ///< played on press
    Ref<GameObject> MouseDownIndicator;    ///< shown while held
    Ref<GameObject> MouseUpIndicator;      ///< shown while resting
    Ref<ParticleSystem> triggerParticles;  ///< played while held
    int downSortingOrder = 0;              ///< configured only
    int upSortinggOrder = 0;               ///< configured only
    int totalTriggers = 0;                 ///< counted contacts that complete a counting treatment
    bool indicatorWhenEnabled = false;     ///< show MouseUpIndicator whenever enabled
    /// The tool works with its tip (its contact box, away from its middle): a press brings the
    /// tip under the finger, so the tool works where the finger is.
    bool holdByTip = false;

    template <class V>
    void visit(V& v) {
        v("isCanvasObject", isCanvasObject);
        v("MouseDownSFX", MouseDownSFX);
        v("MouseDownIndicator", MouseDownIndicator);
        v("MouseUpIndicator", MouseUpIndicator);
        v("triggerParticles", triggerParticles);
        v("downSortingOrder", downSortingOrder);
        v("upSortinggOrder", upSortinggOrder);
        v("totalTriggers", totalTriggers);
        v("indicatorWhenEnabled", indicatorWhenEnabled);
        v("holdByTip", holdByTip);
    }

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    [[nodiscard]] bool HandlesDrag() const override { return true; }
    void OnTriggerEnter2D(Collider2D& other) override;

    /// Finishes the tool: collider off, indicators hidden, object inactive, no more contacts.
    void DisableObjects();
    /// The release step: pulsing again, press indicator hidden, back at the rest position with
    /// the rest indicator, particles stopped.
    void ReturnToRest();
    /// Enables or disables every collider found at set-up except the tool's own.
    void ColliderManager(bool isTrue);

    // Run-time state, readable by tests and the scene.
    Vec2 InitialPosition{};
    bool isPosAssigned = false;
    bool restPos = false;
    Vec2 MousePosition{};
    Vec3 screenPoint{};
    Vec3 offset{};
    float deltaX = 0.0f;
    float deltaY = 0.0f;
    Ref<ScalePingPong> pingPong;
    Ref<BoxCollider2D> boxCollider;
    std::vector<Ref<BoxCollider2D>> boxColliders;
    int didTrigger = 0;
    bool taskDone = false;

    /// True while a tapped tool goes over its targets by itself.
    [[nodiscard]] bool goingByItself() const { return tap_.running(); }

    /// The point of the canvas under the pointer, through the main camera.
    static Vec3 PointerWorld(Vec2 screen);
    /// Radius of the brush the tool paints `layer` with, in canvas points: the layer's own
    /// brush when it has one, else half the smaller side of the tool's contact box.
    [[nodiscard]] float BrushRadius(const PaintedImage& layer) const;

  private:
    /// World point of (pointer x, pointer y, `screenPoint` depth).
    [[nodiscard]] Vec3 CanvasPoint(Vec2 screen) const;
    void HideIndicators();
    /// Moves the tool so that the middle of its contact box is at `point`.
    void BringTipTo(Vec2 point);
    static void SetIndicatorImage(const Ref<GameObject>& indicator, bool enabled);
    /// Paints the layers the tool works on along the way its working end went this frame.
    void Paint();
    /// The layers this tool paints, found once: targets of its colour rows with a mask.
    void FindPaintedLayers();

    ToolTap tap_;  // a tapped tool goes over its targets by itself
    struct PaintedLayer {
        Ref<PaintedImage> mask;
        bool reveal = true;  ///< puts the layer on (else wipes it off)
    };
    std::vector<PaintedLayer> painted_;
    bool paintedFound_ = false;
    bool held_ = false;     // a finger holds the tool
    bool haveTip_ = false;  // `lastTip_` is where the working end was last frame
    Vec2 lastTip_{};
};

}  // namespace henna::game
