// ZNT_SaveLoad: the save file of the progress record.
#include "game/core/ZNT_SaveLoad.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/digest/Sha256.h"
#include "engine/records/Json.h"
#include "engine/services/FileWriter.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/RunReset.h"
#include "game/core/IndentedJsonText.h"
#include "game/core/SaveData.h"

namespace fs = std::filesystem;

namespace henna::game {
namespace {

std::optional<std::string>& CachedPath() {
    static std::optional<std::string> path;
    return path;
}

// The members the game never changes are written into the digest snapshot at their defaults;
// while the live record holds the defaults too, its text is the snapshot's plus the digest.
bool SnapshotMembersAtDefaults(const SaveData& record) {
    return record.SelectedAvatar == 0 && record.ProfileName.empty() && !record.ProfileCreated;
}

// The digest is the last member, so a text written with it empty ends like this.
constexpr std::string_view kEmptyDigestEnd = "\"hashOfSaveData\": \"\"\n}";

// Set for the rest of a run when the file on disk must not be written over: it could not be
// read (permissions, I/O error, not a regular file), or it is damaged and could not be kept
// aside. The progress then lives in memory only; the reason is what saves report.
std::optional<std::string>& SavesHeldBack() {
    static std::optional<std::string> reason;
    return reason;
}

// What is wrong with the text of a save file, or nothing when it holds a JSON object.
std::optional<std::string> Damage(const std::string& text,
                                  std::optional<nlohmann::ordered_json>& parsed) {
    if (text.empty()) return "the file is empty";
    if (text.find('\0') != std::string::npos) return "the file holds NUL bytes";
    std::string error;
    parsed = ParseJson(text, &error);
    if (!parsed) return "it is not valid JSON (" + error + ")";
    if (!parsed->is_object()) {
        return std::string("it holds a JSON ") + parsed->type_name() + ", not an object";
    }
    return std::nullopt;
}

// Keeps a damaged save file aside and writes a fresh one from the record in memory.
void ReplaceDamagedFile(const std::string& path, const std::string& fault) {
    std::string error;
    auto aside = Files::MoveAside(path, ZNT_SaveLoad::corruptSuffix, &error);
    if (!aside) {
        // Writing now would replace the only copy of the damaged file: leave it be.
        Log::Error("Save file " + Excerpt(path) + " is damaged: " + fault +
                   "; it could not be kept aside (" + error +
                   "), so it is left in place, the game goes on with the progress in memory and "
                   "nothing is saved over it this run");
        SavesHeldBack() = "the damaged save file could not be kept aside";
        return;
    }
    Log::Error("Save file " + Excerpt(path) + " is damaged: " + fault + "; it was kept as " +
               Excerpt(aside->string()) +
               " and a new save file is written from the progress in memory");
    ZNT_SaveLoad::SaveProgress();
}

// The next save would drop what the skipped members held: the file as it was is kept aside
// first, and the members that did load are written at once, so the next start finds them.
void KeepAsideForSkippedMembers(const std::string& path) {
    std::string error;
    auto aside = Files::MoveAside(path, ZNT_SaveLoad::corruptSuffix, &error);
    if (!aside) {
        Log::Error("Save file " + Excerpt(path) +
                   " has members that could not be loaded and could not "
                   "be kept aside (" +
                   error + "); nothing is saved over it this run");
        SavesHeldBack() = "the save file with skipped members could not be kept aside";
        return;
    }
    Log::Error("Save file " + Excerpt(path) +
               " has members that could not be loaded; it was kept as " + Excerpt(aside->string()) +
               " and the members that loaded are saved to a new file");
    ZNT_SaveLoad::SaveProgress();
}

}  // namespace

const std::string& ZNT_SaveLoad::filePath() {
    auto& path = CachedPath();
    if (!path) {
        static const bool registered = [] {
            // The data folder may differ from one run to the next (tests, --data-dir).
            RegisterRunReset([] {
                CachedPath().reset();
                SavesHeldBack().reset();
            });
            return true;
        }();
        (void)registered;
        std::error_code ec;
        fs::path full = Files::DataPath(fileName);
        fs::path absolute = fs::absolute(full, ec);
        path = (ec ? full : absolute).lexically_normal().string();
    }
    return *path;
}

std::string ZNT_SaveLoad::HashGenerator(const std::string& saveContent) {
    // std::string holds the UTF-8 bytes already.
    return Sha256Hex(saveContent);
}

bool ZNT_SaveLoad::SaveProgress() {
    SaveData& live = SaveData::Instance();
    const std::string& path = filePath();
    if (const auto& held = SavesHeldBack()) {
        Log::Warning("Progress not saved to " + Excerpt(path) + ": " + *held +
                     "; it is kept in memory for this run");
        return false;
    }
    const bool atDefaults = SnapshotMembersAtDefaults(live);

    std::string previousDigest = std::move(live.hashOfSaveData);
    live.hashOfSaveData.clear();
    std::string text =
        atDefaults
            ? ToIndentedJsonText(live)
            : ToIndentedJsonText(SaveData(
                  live.LevelsUnlocked, live.EventsUnlocked, live.Coins, live.isSound, live.isMusic,
                  live.isVibration, live.isRightControls, live.Players, live.girlMakeupProps,
                  live.girlJewelryProps, live.girlDressingProps, live.boyDressingProps));
    try {
        live.hashOfSaveData = HashGenerator(text);
    } catch (const std::exception& e) {
        live.hashOfSaveData = std::move(previousDigest);
        Log::Error("Progress not saved to " + Excerpt(path) + ": " + e.what());
        return false;
    }

    if (atDefaults && text.ends_with(kEmptyDigestEnd)) {
        text.insert(text.size() - 3, live.hashOfSaveData);
    } else {
        text = ToIndentedJsonText(live);
    }

    // Written off the frame; what went wrong is told on the main thread when it is known.
    FileWriter::Replace(path, std::move(text), [path](const WriteOutcome& written) {
        if (written.ok) return;
        if (written.inPlace) {
            // The new file is whole and in place; only its surviving a power cut is unsure.
            Log::Warning("Progress saved to " + Excerpt(path) +
                         ", but its durability is not confirmed: " + written.error);
            return;
        }
        if (written.toldBefore) return;
        Log::Error("Progress not saved: " + written.error +
                   "; it is kept in memory and the next save tries again");
    });
    return true;
}

void ZNT_SaveLoad::LoadProgress() {
    const std::string& path = filePath();
    // What this run asked to write is on disk before the file is read back.
    if (FileWriter::Pending(path)) Background::Finish();
    Files::RemoveStaleTemporaries(path);
    std::string readError;
    const PathState state = Files::Lookup(path, &readError);
    if (state == PathState::Missing) {
        Log::Info("New Game Creation Successful --> " + Excerpt(path));
        SaveProgress();
        return;
    }

    // A path the system cannot even look up (a folder that cannot be searched, a name too
    // long, a loop of links) may hold the player's progress as well as an unreadable file.
    std::optional<std::string> text;
    bool tooLarge = false;
    if (state == PathState::Present)
        text = Files::ReadAll(path, &readError, Files::kMaxDataFileBytes, &tooLarge);
    if (tooLarge) {
        // Far beyond any save the game writes: damaged, not merely unreadable.
        ReplaceDamagedFile(
            path, "it is larger than " + std::to_string(Files::kMaxDataFileBytes >> 20) + " MB");
        return;
    }
    if (!text) {
        // Not damaged, only unreadable now (permissions, a failing disk, not a regular file):
        // the player's progress may well be in it, so it stays where it is, untouched.
        Log::Error("Save file " + Excerpt(path) + " cannot be read (" + readError +
                   "); it is left as it is, the game runs on the progress in memory and saves "
                   "nothing over it this run");
        SavesHeldBack() = "the save file could not be read at start";
        return;
    }
    std::optional<nlohmann::ordered_json> parsed;
    std::optional<std::string> fault = Damage(*text, parsed);
    if (fault) {
        ReplaceDamagedFile(path, *fault);
        return;
    }

    std::vector<std::string> warnings;
    FromJson(*parsed, SaveData::Instance(), &warnings);
    for (const auto& warning : warnings) {
        Log::Warning("Save file " + Excerpt(path) + ": " + warning + "; that member was skipped");
    }
    Log::Info("Game Load Successful --> " + Excerpt(path));
    if (!warnings.empty()) KeepAsideForSkippedMembers(path);
}

void ZNT_SaveLoad::DeleteProgress() {
    const std::string& path = filePath();
    // A save still on its way would bring the file back after it is deleted.
    if (FileWriter::Pending(path)) Background::Finish();
    if (!Files::Exists(path)) return;
    if (const auto& held = SavesHeldBack()) {
        Log::Warning("Save file " + Excerpt(path) + " not deleted: " + *held);
        return;
    }
    std::string error;
    if (!Files::Delete(path, &error)) Log::Error(error);
}

}  // namespace henna::game
