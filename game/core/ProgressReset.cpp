#include "game/core/ProgressReset.h"

#include "engine/services/Log.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"

namespace henna::game {

bool ResetProgressKeepingSettings() {
    SaveData& save = SaveData::Instance();
    SaveData fresh;
    fresh.isSound = save.isSound;
    fresh.isMusic = save.isMusic;
    fresh.isVibration = save.isVibration;
    fresh.isRightControls = save.isRightControls;
    save = fresh;

    // Whether the record was loaded stays as it is: the fresh record is the one in use now.
    GameManager& run = GameManager::Instance();
    const bool initialized = run.Initialized;
    run = GameManager{};
    run.Initialized = initialized;

    // One atomic replace: there is never a moment without a save file, and a file that
    // cannot be written leaves the old one, reported, rather than progress read back from it.
    const bool saved = ZNT_SaveLoad::SaveProgress();
    if (saved) Log::Info("Progress reset --> " + ZNT_SaveLoad::filePath());
    return saved;
}

}  // namespace henna::game
