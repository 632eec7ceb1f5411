// AsyncSceneLoad: asynchronous scene load with percent display.
#include "game/frontend/AsyncSceneLoad.h"

#include <cmath>

#include "engine/scene/SceneManager.h"

namespace henna::game {
namespace {
// From this progress on the scene's data is loaded and only the switch remains (with room
// for the rounding of a progress computed in floats).
constexpr float kLoaded = 0.9f - 1e-4f;
}  // namespace

std::string LoadPercentText(float progress) {
    if (progress >= kLoaded) return "100%";
    if (!(progress > 0.0f)) return "0%";
    // A hair above the product, so a progress stored as 0.29f (0.2899999...) still reads 29.
    const double percent = std::floor(static_cast<double>(progress) * 100.0 + 1e-4);
    return std::to_string(static_cast<int>(percent)) + "%";
}

void ShowLoadProgress(float progress, Text* percentText, Image* bar, bool fillBar) {
    if (percentText) percentText->text = LoadPercentText(progress);
    if (!bar) return;
    // Even a bar the scene does not fill shows full once the data is loaded.
    if (progress >= kLoaded)
        bar->SetFillAmount(1.0f);
    else if (fillBar)
        bar->SetFillAmount(progress);
}

Routine LoadSceneWithPercent(Ref<Text> percentText, Ref<Image> bar, std::string sceneName,
                             bool fillBar) {
    AsyncLoad load = SceneManager::LoadSceneAsync(sceneName);
    while (!load.isDone()) {
        ShowLoadProgress(load.progress(), percentText.get(), bar.get(), fillBar);
        co_await NextFrame();
    }
}

}  // namespace henna::game
