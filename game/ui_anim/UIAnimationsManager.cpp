/*
 * Hides a list of items, then pops them in one after another with a scale tween and, if set, a
 * spin and a fade. AnimEffect resets everything and starts Appear, which calls PopIn and FadeIn
 * for each item and shows the non-scaling items last. OnEnable runs this once, and Update runs it
 * again when reFresh is raised, which the loop timer does every loopDelay seconds.
 */
#include "game/ui_anim/UIAnimationsManager.h"

#include <algorithm>

#include "engine/services/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/world/World.h"
#include "game/ui_anim/TimedWait.h"

namespace henna::game {
namespace {

constexpr Color kClear{0, 0, 0, 0};

void SetImageColor(GameObject& item, Color color) {
    if (Image* image = item.GetComponent<Image>()) image->color = color;
}

}  // namespace

void UIAnimationsManager::OnEnable() {
    // One full round: with an initial delay of 0.5, a scale time of 0.3, a next delay of 0.2 and 4
    // items, it is 0.5 + 0.5 * 4 = 2.5 seconds. Empty references count too, as the list size is
    // used.
    loopDelay =
        initialDelay + (scaleTime + nextScaleDelay) * static_cast<float>(scaleAbleItems.size());
    AnimEffect();
}

void UIAnimationsManager::Update() {
    if (reFresh) {
        reFresh = false;
        AnimEffect();
    }
    if (inLoop) {
        timeCount += Time::deltaTime();
        if (timeCount >= loopDelay) {
            timeCount = 0.0f;
            // The flag was cleared at the top of this call, so the flip raises it, and the next
            // Update replays the effect.
            reFresh = !reFresh;
        }
    }
}

void UIAnimationsManager::AnimEffect() {
    if (!scaleAbleItems.empty()) {
        for (const Ref<GameObject>& ref : scaleAbleItems) {
            GameObject* item = ref.get();
            if (!item) continue;
            // Old tweens are stopped before the reset, as one still running could write over the
            // scale set below.
            Tween::Stop(*item);
            if (fromTo) {
                item->transform().SetLocalScale(scaleFrom);
                SetImageColor(*item, kClear);
            } else {
                item->transform().SetLocalScale({0, 0, 0});
                // Cleared only if FadeIn will bring the colour back. PopIn restores it just for
                // fromTo, so without a fade the image would stay invisible.
                if (alphaChange) SetImageColor(*item, kClear);
            }
            item->SetActive(false);
        }
        StartCoroutine(Appear());
    }
    // Appear switches these on again after it has gone through the scaling items.
    for (const Ref<GameObject>& ref : nonScaleAbleItems) {
        if (GameObject* item = ref.get()) item->SetActive(false);
    }
}

void UIAnimationsManager::PopIn(GameObject& item) const {
    const Vec3 target = fromTo ? scaleTo : Vec3{1, 1, 1};
    if (fromTo) SetImageColor(item, Color::White());
    Tween::ScaleTo(item, TweenArgs()
                             .Set(xAxis, target.x)
                             .Set(yAxis, target.y)
                             .Set(zAxis, target.z)
                             .Set(timeHash, scaleTime)
                             .Set(ignoreTimeScale, ignoreTime)
                             .Set(easeType, EnumToString(scaleType)));
    // Stays null for the first type, which means no spin.
    const std::string* axis = nullptr;
    switch (animationType) {
        case AnimationType::firstAnimType:
            break;
        case AnimationType::secondAnimType:
            axis = &xAxis;
            break;
        case AnimationType::thirdAnimType:
            axis = &yAxis;
            break;
        case AnimationType::forthAnimType:
            axis = &zAxis;
            break;
    }
    // The spin follows the same clock as the scale, so a panel opened while the game is
    // paused does not stop half-turned.
    if (axis) {
        Tween::RotateTo(item, TweenArgs()
                                  .Set(*axis, noOfRotations)
                                  .Set(timeHash, scaleTime)
                                  .Set(ignoreTimeScale, ignoreTime)
                                  .Set(easeType, "linear"));
    }
}

Routine UIAnimationsManager::Appear() {
    // Until the last item has started popping in, the scene is still on its way.
    const TweensToCome coming(world().tweens());
    if (isInitialDelay) co_await TimedWait(initialDelay, ignoreTime);
    for (std::size_t i = 0; i < scaleAbleItems.size(); ++i) {
        // Looked up anew on each pass, since an item may have gone during the wait before it; a
        // missing one is skipped without a delay.
        GameObject* item = scaleAbleItems[i].get();
        if (!item) continue;
        item->SetActive(true);
        PopIn(*item);
        if (alphaChange) StartCoroutine(FadeIn(scaleAbleItems[i]));
        // Counts from the start of one item to the start of the next, so with a delay of 0.1 and a
        // scale time of 0.3 neighbouring items overlap.
        co_await TimedWait(nextScaleDelay, ignoreTime);
    }
    for (const Ref<GameObject>& ref : nonScaleAbleItems) {
        if (GameObject* item = ref.get()) item->SetActive(true);
    }
}

Routine UIAnimationsManager::FadeIn(Ref<GameObject> item) {
    const float steps = appearTime * 60.0f;
    // The share of alpha added per step: an appearTime of 0.5 gives 30 steps of 1/30 each, which
    // takes a clear image to full.
    const float step = 1.0f / steps;
    for (int count = 0; static_cast<float>(count) < steps; ++count) {
        co_await TimedWait(static_cast<double>(appearTime) / 60.0, ignoreTime);
        // The item may have been destroyed during the wait, so it is looked up after each one and
        // the fade ends if it is gone.
        GameObject* o = item.get();
        if (!o) co_return;
        if (Image* image = o->GetComponent<Image>()) {
            // Held at 1: an item that was already opaque (fromTo) stays a valid colour.
            image->color = Color{1, 1, 1, std::min(1.0f, image->color.a + step)};
        }
    }
}

}  // namespace henna::game
