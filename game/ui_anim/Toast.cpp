/*
 * Show sets the text, switches the panel on and starts a numbered routine that hides the panel
 * when its time is up.
 */
#include "game/ui_anim/Toast.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"

namespace henna::game {

void Toast::Show(std::string message) {
    if (Text* words = text.get()) words->text = std::move(message);
    if (GameObject* shown = panel.get()) shown->SetActive(true);
    // If a second message comes during the first, the first routine wakes with 1 while shows_ is
    // 2, and leaves the panel alone.
    StartCoroutine(HideLater(++shows_));
}

bool Toast::showing() const {
    const GameObject* shown = panel.get();
    return shown && shown->activeSelf();
}

Routine Toast::HideLater(int shown) {
    // A negative time counts as zero.
    co_await WaitRealtime(seconds > 0.0f ? seconds : 0.0);
    if (shown != shows_) co_return;  // a later message keeps the panel up
    if (GameObject* p = panel.get()) p->SetActive(false);
}

}  // namespace henna::game
