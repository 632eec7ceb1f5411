// ZNT_SplashScreen: the splash screen.
#include "game/frontend/ZNT_SplashScreen.h"

#include "engine/media/AudioSource.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Platform.h"
#include "engine/services/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {
namespace {
// Float steps of a frame's share add up to a hair below 1 on the frame that should finish.
constexpr float kFullEnough = 1.0f - 1e-5f;
}  // namespace

void ZNT_SplashScreen::Start() {
    Time::SetTimeScale(1.0f);
    AudioListener::SetPause(false);
    // The splash loads first and marks the run initialised after.
    GameManager& run = GameManager::Instance();
    if (!run.Initialized) {
        ZNT_SaveLoad::LoadProgress();
        run.Initialized = true;
    }
    if (Image* bar = splashProps.fillBar.get()) bar->SetFillAmount(0.0f);
    fillNow = true;
    // Read while the bar fills, so the switch does not.
    SceneManager::Prepare(SceneName(splashProps.nextScene));
    Platform::SetScreenNeverSleeps(true);
}

void ZNT_SplashScreen::Update() {
    Image* bar = splashProps.fillBar.get();
    if (!fillNow || !bar) return;
    // A wait of 0 (or less) fills the bar at once rather than dividing by it.
    const float share =
        splashProps.waitTime > 0.0f ? Time::deltaTime() / splashProps.waitTime : 1.0f;
    bar->SetFillAmount(bar->fillAmount + share);
    if (bar->fillAmount >= kFullEnough) {
        bar->SetFillAmount(1.0f);
        fillNow = false;
        SceneManager::LoadScene(SceneName(splashProps.nextScene));
    }
}

}  // namespace henna::game
