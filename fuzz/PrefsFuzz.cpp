// PrefsFuzz: arbitrary bytes as the preference store's file. Loading never crashes, a damaged
// file is kept aside byte for byte, and whatever store comes out saves, loads and saves again
// to the same text.
#include <filesystem>

#include "engine/services/Background.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Prefs.h"
#include "fuzz/FuzzTargets.h"

namespace henna::fuzz {
std::string CheckPrefs(std::string_view bytes) {
    static const bool quiet = [] {
        Log::SetStderrEnabled(false);
        return true;
    }();
    (void)quiet;
    const std::filesystem::path dataDir = FreshScratchDir("prefs");
    Files::SetDataDir(dataDir);
    const std::filesystem::path file = Prefs::FilePath();
    WriteBytes(file, bytes);

    LogCapture log;
    (void)Prefs::HasKey("IsFirstTime");
    Background::Finish();  // what the load wrote back is on disk
    for (const LogLine& line : log.lines()) {
        if (line.text.find('\n') != std::string::npos)
            return "a message is more than one line: " + line.text;
    }
    if (std::string fault = KeptAsideFault(file, ".corrupt", bytes); !fault.empty()) return fault;

    // Every value that loaded is written and read back unchanged.
    Prefs::SetInt("FuzzMark", 1);
    if (!Prefs::Save()) return "the loaded store could not be saved";
    Background::Finish();
    const std::string first = ReadBytes(file);
    Prefs::Reload();
    if (Prefs::GetInt("FuzzMark") != 1) return "the saved store lost a key";
    if (!Prefs::Save()) return "the re-loaded store could not be saved";
    Background::Finish();
    const std::string second = ReadBytes(file);
    Prefs::Reload();
    return RoundTripFault(first, second);
}

}  // namespace henna::fuzz

HENNA_FUZZ_ENTRY(CheckPrefs)
