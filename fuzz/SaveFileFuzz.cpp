// SaveFileFuzz: arbitrary bytes as the save file. Loading must never crash, a damaged file must
// be kept aside byte for byte, and whatever record comes out must save and load back to the
// same text.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/services/Files.h"
#include "engine/testing/TestWorld.h"
#include "fuzz/FuzzTargets.h"
#include "game/core/SaveData.h"
#include "game/core/ZNT_SaveLoad.h"
#include "tests/game/core/SaveFileChecks.h"

namespace henna::fuzz {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string CheckSaveFile(std::string_view bytes) {
    using game::ZNT_SaveLoad;
    const std::filesystem::path dataDir = FreshScratchDir("save");
    const std::filesystem::path saveFile = dataDir / ZNT_SaveLoad::fileName;
    std::ofstream(saveFile, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    TestWorldOptions options;
    options.dataDir = dataDir;
    TestWorld tw(options);
    ZNT_SaveLoad::LoadProgress();

    std::filesystem::path aside = saveFile;
    aside += ZNT_SaveLoad::corruptSuffix;
    if (std::filesystem::exists(aside) && ReadFile(aside) != bytes)
        return "the damaged file kept aside differs from the file that was loaded";

    if (!ZNT_SaveLoad::SaveProgress()) return "the loaded record could not be saved";
    const std::string first = ReadFile(saveFile);
    // The digest covers the file's own text only while the members the game never changes
    // hold their defaults (it is taken over a snapshot with them at the defaults).
    const game::SaveData& record = game::SaveData::Instance();
    const bool digestOfText =
        record.SelectedAvatar == 0 && record.ProfileName.empty() && !record.ProfileCreated;
    if (const std::string fault = testing::SaveFileFault(first); digestOfText && !fault.empty())
        return "the saved file is not sound: " + fault;
    ZNT_SaveLoad::LoadProgress();
    if (!ZNT_SaveLoad::SaveProgress()) return "the re-loaded record could not be saved";
    const std::string second = ReadFile(saveFile);
    if (second != first)
        return "save, load, save changed the file:\n--- first\n" + first + "\n--- second\n" +
               second;
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckSaveFile)
