/*
 * Uses the static instance_ to settle, as each controller wakes, whether the newcomer or the kept
 * music object goes.
 */
#include "game/ui_anim/BgSoundController.h"

#include "engine/scene/SceneManager.h"
#include "engine/world/World.h"

namespace henna::game {

const AudioSource* BgSoundController::Music() const {
    return gameObject().GetComponent<AudioSource>();
}

void BgSoundController::Awake() {
    BgSoundController* current = instance_.get();
    if (current && current != this) {
        const AudioSource* kept = current->Music();
        const AudioSource* mine = Music();
        const bool sameTune = kept && mine && kept->clip == mine->clip;
        // Two controllers without a source count as the same and the newcomer goes; if just one
        // has a source, the newcomer replaces the kept one.
        if (sameTune || (!kept && !mine)) {
            // Hidden at once, so its own source never wakes to start the tune again.
            gameObject().SetActive(false);
            world().Destroy(&gameObject());
            return;
        }
        current->Release();
    }
    instance_ = Ref<BgSoundController>(this);
    SceneManager::DontDestroyOnLoad(&gameObject());
}

void BgSoundController::Release() {
    if (auto* music = gameObject().GetComponent<AudioSource>()) music->Stop();
    world().Destroy(&gameObject());
    // Cleared only when it still points here, so releasing another controller cannot drop the kept
    // one.
    if (instance_.get() == this) instance_ = Ref<BgSoundController>();
}

void BgSoundController::MusicSourceWakes(const AudioSource& source) {
    // Sources on a controller's own object are left to Awake, which compares the clips.
    if (source.gameObject().GetComponent<BgSoundController>()) return;
    if (BgSoundController* kept = instance_.get()) kept->Release();
}

}  // namespace henna::game
