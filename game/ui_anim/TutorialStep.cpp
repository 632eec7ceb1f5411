/*
 * Passes its step number to the tutorial when disabled, unless either object is about to be
 * destroyed.
 */
#include "game/ui_anim/TutorialStep.h"

#include "engine/core/GameObject.h"

namespace henna::game {

void TutorialStep::OnDisable() {
    GameTutorial* t = tutorial.get();
    if (!t || gameObject().destroyPending() || t->gameObject().destroyPending()) return;
    t->ShowInstruction(step);
}

}  // namespace henna::game
