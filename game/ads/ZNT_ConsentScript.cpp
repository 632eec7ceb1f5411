#include "game/ads/ZNT_ConsentScript.h"

#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Prefs.h"
#include "game/core/GameManager.h"

namespace henna::game {

void ZNT_ConsentScript::Awake() {
    // Read while the player decides (or at once, when the answer is known already).
    SceneManager::Prepare(SplashScreen);
}

void ZNT_ConsentScript::Start() {
    // The dialog is the first scene of a run, so the progress record is loaded here.
    ApplyFirstStartRule();
    if (!Prefs::HasKey(kFirstTimeKey)) Prefs::SetInt(kFirstTimeKey, 0);
    if (Prefs::GetInt(kFirstTimeKey) != 0) {
        // Agreed before: go on as a declined dialog does, without showing it.
        No();
        return;
    }
    if (GameObject* d = dialog.get()) d->SetActive(true);
}

void ZNT_ConsentScript::No() {
    if (GameObject* d = dialog.get()) d->SetActive(false);
    SceneManager::LoadScene(SplashScreen);
}

void ZNT_ConsentScript::Yes() {
    Prefs::SetInt(kFirstTimeKey, 1);
    Prefs::Save();
    SceneManager::LoadScene(SplashScreen);
    if (GameObject* d = dialog.get()) d->SetActive(false);
}

void GameLinks::OpenLink() {
    Platform::OpenURL(gameLink);
}

}  // namespace henna::game
