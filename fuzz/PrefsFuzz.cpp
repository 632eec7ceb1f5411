// PrefsFuzz: arbitrary bytes as the preference store's file. Loading never crashes, a damaged
// file is kept aside byte for byte, and whatever store comes out saves, loads and saves again
// to the same text.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "fuzz/FuzzTargets.h"

namespace henna::fuzz {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

std::string CheckPrefs(std::string_view bytes) {
    static const bool quiet = [] {
        Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::filesystem::path dataDir = FreshScratchDir("prefs");
    Files::SetDataDir(dataDir);
    const std::filesystem::path file = Prefs::FilePath();
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));

    LogCapture log;
    (void)Prefs::HasKey("IsFirstTime");
    for (const LogLine& line : log.lines()) {
        if (line.text.find('\n') != std::string::npos)
            return "a message is more than one line: " + line.text;
    }
    std::filesystem::path aside = file;
    aside += ".corrupt";
    if (std::filesystem::exists(aside) && ReadFile(aside) != bytes)
        return "the damaged file kept aside differs from the file that was loaded";

    // Every value that loaded is written and read back unchanged.
    Prefs::SetInt("FuzzMark", 1);
    if (!Prefs::Save()) return "the loaded store could not be saved";
    const std::string first = ReadFile(file);
    Prefs::Reload();
    if (Prefs::GetInt("FuzzMark") != 1) return "the saved store lost a key";
    if (!Prefs::Save()) return "the re-loaded store could not be saved";
    const std::string second = ReadFile(file);
    Prefs::Reload();
    if (second != first)
        return "save, load, save changed the file:\n--- first\n" + first + "\n--- second\n" +
               second;
    return {};
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckPrefs)
