// First cut: plain load and save; the reliable version replaces it.
#include "game/core/ZNT_SaveLoad.h"

#include "engine/digest/Sha256.h"
#include "engine/records/Json.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "game/core/SaveData.h"

namespace henna::game {

const std::string& ZNT_SaveLoad::filePath() {
    static std::string path;
    path = Files::DataPath("SavedGame.json").string();
    return path;
}

std::string ZNT_SaveLoad::HashGenerator(const std::string& saveContent) { return Sha256Hex(saveContent); }

bool ZNT_SaveLoad::SaveProgress() {
    SaveData& live = SaveData::Instance();
    live.hashOfSaveData.clear();
    SaveData snapshot = live;
    snapshot.SelectedAvatar = 0;
    snapshot.ProfileName.clear();
    snapshot.ProfileCreated = false;
    live.hashOfSaveData = HashGenerator(ToIndentedText(ToJson(snapshot)));
    std::string error;
    if (!Files::WriteAtomic(filePath(), ToIndentedText(ToJson(live)), &error)) {
        Log::Error("Could not save " + filePath() + ": " + error);
        return false;
    }
    return true;
}

void ZNT_SaveLoad::LoadProgress() {
    if (Files::Exists(filePath())) {
        auto text = Files::ReadAll(filePath());
        if (text) {
            try {
                FromJson(nlohmann::ordered_json::parse(*text), SaveData::Instance());
            } catch (...) {
            }
        }
        Log::Info("Game Load Successful --> " + filePath());
        return;
    }
    Log::Info("New Game Creation Successful --> " + filePath());
    SaveProgress();
}

void ZNT_SaveLoad::DeleteProgress() { Files::Delete(filePath()); }

}  // namespace henna::game
