/*
 * Saves the object's world position on the first enable and writes it back on later ones.
 */
#include "game/ui_anim/ScrollerManager.h"

namespace henna::game {

void ScrollerManager::OnEnable() {
    if (!isInitialized) {
        initialPosition = transform().position();
        isInitialized = true;
        return;
    }
    transform().SetPosition(initialPosition);
}

}  // namespace henna::game
