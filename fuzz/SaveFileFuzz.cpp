// SaveFileFuzz: arbitrary bytes as the save file. Loading must never crash, a damaged file must
// be kept aside byte for byte, and whatever record comes out must save and load back to the
// same text.
#include <filesystem>

#include "engine/services/Background.h"
#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzTargets.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "tests/game/core/SaveFileChecks.h"

namespace henna::fuzz {
std::string CheckSaveFile(std::string_view bytes) {
    using game::ZNT_SaveLoad;
    const std::filesystem::path dataDir = FreshScratchDir("save");
    const std::filesystem::path saveFile = dataDir / ZNT_SaveLoad::fileName;
    WriteBytes(saveFile, bytes);

    TestWorldOptions options;
    options.dataDir = dataDir;
    TestWorld tw(options);
    ZNT_SaveLoad::LoadProgress();
    Background::Finish();  // what the load wrote (a fresh file) is on disk

    if (std::string fault = KeptAsideFault(saveFile, ZNT_SaveLoad::corruptSuffix, bytes);
        !fault.empty())
        return fault;

    if (!ZNT_SaveLoad::SaveProgress()) return "the loaded record could not be saved";
    Background::Finish();
    const std::string first = ReadBytes(saveFile);
    // The digest covers the file's own text only while the members the game never changes
    // hold their defaults (it is taken over a snapshot with them at the defaults).
    const game::SaveData& record = game::SaveData::Instance();
    const bool digestOfText =
        record.SelectedAvatar == 0 && record.ProfileName.empty() && !record.ProfileCreated;
    if (const std::string fault = testing::SaveFileFault(first); digestOfText && !fault.empty())
        return "the saved file is not sound: " + fault;
    ZNT_SaveLoad::LoadProgress();
    if (!ZNT_SaveLoad::SaveProgress()) return "the re-loaded record could not be saved";
    Background::Finish();
    const std::string second = ReadBytes(saveFile);
    return RoundTripFault(first, second);
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckSaveFile)
