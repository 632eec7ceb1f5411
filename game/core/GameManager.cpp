// GameManager: the run state and the first-start rule.
#include "game/core/GameManager.h"

#include <string_view>

#include "engine/services/RunReset.h"
#include "game/core/SoundSettings.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {

GameManager& GameManager::Instance() {
    return RunInstance<GameManager>();
}

void GameManager::ClearChoices() {
    auto clear = [](std::string_view, int32_t& choice) { choice = 0; };
    visitChoices(clear);
}

void ApplyFirstStartRule() {
    GameManager& gm = GameManager::Instance();
    if (gm.Initialized) return;
    gm.Initialized = true;
    ZNT_SaveLoad::LoadProgress();
    // Sources woke before the settings were read; switch them by the loaded ones.
    ApplySoundSettingsToScene();
}

}  // namespace henna::game
