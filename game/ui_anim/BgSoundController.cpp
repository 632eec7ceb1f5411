#include "game/ui_anim/BgSoundController.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace henna::game {

void BgSoundController::Awake() {
    BgSoundController* current = instance_.get();
    if (current && current != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance_ = Ref<BgSoundController>(this);
    SceneManager::DontDestroyOnLoad(&gameObject());
}

}  // namespace henna::game
