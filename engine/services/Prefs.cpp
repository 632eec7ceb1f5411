/*
 * Holds the preferences in one process-wide map that is filled from a JSON file on first use and
 * written back as a whole. The getters, setters, deletes and Save go through Loaded(), which runs
 * Load once, and again after Reload. Changes touch only the map and set dirty; Save turns the map
 * into text, clears dirty and hands the text to FileWriter, whose failure report sets dirty again.
 * When Load leaves a file in place that it could not use, it sets protectFile, and Save refuses
 * until a later load clears it.
 */
#include "engine/services/Prefs.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "engine/records/Json.h"
#include "engine/services/Background.h"
#include "engine/services/FileWriter.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

using Value = std::variant<int, float, std::string>;

struct PrefsState {
    // False until the first use, and again after Reload; that is what makes the next access read
    // the file.
    bool loaded = false;
    bool dirty = false;
    // Counts loads, so a write's report that comes after a reload leaves the new state alone.
    unsigned generation = 0;
    // Set when the file must not be written over this run (it could not be read, or it is
    // damaged and could not be moved aside): saving would destroy it. Holds why.
    std::string protectFile;
    // std::less<> lets find() take a string_view without building a std::string for each lookup.
    std::map<std::string, Value, std::less<>> values;
};

// The state as it is, with no file access. IsDirty, Reload and the write report use it directly so
// that they never start a load; code that needs the values goes through Loaded().
PrefsState& State() {
    static PrefsState state;
    return state;
}

// Gives nothing for a value the store cannot hold (true, null, an array, a number out of range),
// and Load then treats its key as skipped.
std::optional<Value> ValueFromJson(const nlohmann::ordered_json& j) {
    // Must come before the signed test, since is_number_integer() is true for unsigned numbers as
    // well. There 18446744073709551615 would be read as int64 -1 and pass the range check.
    if (j.is_number_unsigned()) {
        auto v = j.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return Value(static_cast<int>(v));
        }
        return std::nullopt;
    }
    if (j.is_number_integer()) {
        auto v = j.get<std::int64_t>();
        // -2147483648 is still kept; -2147483649 is refused rather than wrapped.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            return Value(static_cast<int>(v));
        }
        return std::nullopt;
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // The range is checked on the double, before narrowing: 1e39 is finite as a double but
        // beyond the largest float, about 3.4e38.
        if (std::isfinite(v) && std::fabs(v) <= std::numeric_limits<float>::max()) {
            return Value(static_cast<float>(v));
        }
        return std::nullopt;
    }
    if (j.is_string()) return Value(j.get<std::string>());
    return std::nullopt;
}

nlohmann::json ValueToJson(const Value& value) {
    if (const int* i = std::get_if<int>(&value)) return *i;
    if (const float* f = std::get_if<float>(&value)) return records_detail::FloatForJson(*f);
    return std::get<std::string>(value);
}

// Keeps an unusable file out of the way so nothing in it is lost when the store is saved.
void KeepAside(PrefsState& s, const std::filesystem::path& file, const std::string& problem,
               const std::string& outcome) {
    std::string error;
    if (auto aside = Files::MoveAside(file, ".corrupt", &error)) {
        Log::Error("Preferences file " + Excerpt(file.string()) + " " + problem + "; kept it as " +
                   Excerpt(aside->string()) + " and " + outcome);
    } else {
        s.protectFile = "it is damaged and could not be kept aside";
        Log::Error("Preferences file " + Excerpt(file.string()) + " " + problem +
                   " and could not be " + "kept aside (" + error +
                   "); it will not be overwritten this run");
    }
}

void Load(PrefsState& s) {
    // What this run asked to write is on disk before the file is read back.
    if (FileWriter::Pending(Prefs::FilePath())) Background::Finish();
    // Set before anything is read, because the Save() at the end of this function goes through
    // Loaded() and would otherwise start Load again.
    s.loaded = true;
    s.dirty = false;
    // A failed write started under generation 1 finds 2 here after a reload and does not mark the
    // freshly read values as changed.
    ++s.generation;
    s.protectFile.clear();
    s.values.clear();
    const std::filesystem::path file = Prefs::FilePath();
    Files::RemoveStaleTemporaries(file);
    std::string error;
    const PathState state = Files::Lookup(file, &error);
    // No file is the normal first start: the store is empty and protectFile stays empty, so the
    // first save may create the file.
    if (state == PathState::Missing) return;

    // Stays empty when the lookup gave neither Missing nor Present; the file is then handled as
    // unreadable below, with the lookup's error in the log.
    std::optional<std::string> text;
    bool tooLarge = false;
    if (state == PathState::Present)
        text = Files::ReadAll(file, &error, Files::kMaxDataFileBytes, &tooLarge);
    // Tested before the check for missing text, so an oversized file is moved aside instead of
    // being left in place as unreadable.
    if (tooLarge) {
        // Far beyond any preference file the game writes: damaged, not merely unreadable.
        KeepAside(s, file,
                  "is larger than " + std::to_string(Files::kMaxDataFileBytes >> 20) + " MB",
                  "started with empty preferences");
        return;
    }
    if (!text) {
        // Unreadable is not damaged: what the player chose may be in it, so leave it alone.
        s.protectFile = "it could not be read at start";
        Log::Error("Preferences file " + Excerpt(file.string()) + " cannot be read (" + error +
                   "); it is left as it is, the store starts empty and is not saved over it "
                   "this run");
        return;
    }
    std::string parseError;
    std::optional<nlohmann::ordered_json> j = ParseJson(*text, &parseError);
    if (!j || !j->is_object()) {
        KeepAside(s, file,
                  !j ? "is not valid JSON (" + parseError + ")" : "does not hold a JSON object",
                  "started with empty preferences");
        return;
    }
    std::string skipped;
    for (const auto& [key, item] : j->items()) {
        if (auto value = ValueFromJson(item)) {
            s.values.emplace(key, std::move(*value));
        } else {
            skipped += (skipped.empty() ? "\"" : ", \"") + Excerpt(key) + "\"";
        }
    }
    // One unusable value is enough to move the whole file aside: the next save writes only the
    // keys in the map, so the skipped values live on only in the kept copy.
    if (!skipped.empty()) {
        KeepAside(s, file,
                  "has values that are not 32-bit integers, floats or texts under " + skipped,
                  "kept the other keys");
        // Write the usable keys back at once, so the next start does not find the file gone.
        if (s.protectFile.empty()) {
            s.dirty = true;
            Prefs::Save();
        }
    }
}

PrefsState& Loaded() {
    PrefsState& s = State();
    if (!s.loaded) Load(s);
    return s;
}

// Null both when the key is missing and when it holds another type: after SetInt("volume", 1),
// GetFloat("volume", 0.5f) gives 0.5. The pointer leads into the map and lasts only until the
// entry is changed or removed, so the callers copy the value at once.
template <class T>
const T* Find(std::string_view key) {
    auto& values = Loaded().values;
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

void Store(std::string_view key, Value value) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
    s.dirty = true;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    auto& values = Loaded().values;
    return values.find(key) != values.end();
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}

void Prefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

void Prefs::SetFloat(std::string_view key, float value) {
    // JSON has no form for NaN or infinity, so such a value could not be read back as a number. An
    // earlier value under the key stays.
    if (!std::isfinite(value)) {
        Log::Warning("Preference \"" + std::string(key) +
                     "\" not set: a float preference must be a finite number");
        return;
    }
    Store(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

std::optional<int> Prefs::FindInt(std::string_view key) {
    const int* v = Find<int>(key);
    return v ? std::optional<int>(*v) : std::nullopt;
}

std::optional<std::string> Prefs::FindString(std::string_view key) {
    const std::string* v = Find<std::string>(key);
    return v ? std::optional<std::string>(*v) : std::nullopt;
}

void Prefs::DeleteKey(std::string_view key) {
    PrefsState& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.dirty = true;
}

void Prefs::DeleteAll() {
    PrefsState& s = Loaded();
    // Clearing an empty store changes nothing, so it does not cause a write.
    if (!s.values.empty()) s.dirty = true;
    s.values.clear();
}

// True means the text was handed over, not that it is on disk. A write that fails later shows up
// as IsDirty() turning true again.
bool Prefs::Save() {
    PrefsState& s = Loaded();
    const std::filesystem::path file = FilePath();
    if (!s.protectFile.empty()) {
        Log::Error("Preferences not saved: " + Excerpt(file.string()) +
                   " is left as it is, since " + s.protectFile);
        return false;
    }
    // Made an object explicitly: an empty store is then written as {}, while a default json value
    // would be written as null, which Load takes for a damaged file.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : s.values)
        j[key] = ValueToJson(value);
    // Bytes that are not UTF-8 are written as U+FFFD instead of failing the whole save.
    const std::string text = j.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // Cleared before the handover, so that neither a failure report nor a later change has its
    // mark wiped out.
    s.dirty = false;
    // Written off the frame; a write that fails leaves the store to be saved again.
    FileWriter::Replace(file, text, [file, generation = s.generation](const WriteOutcome& w) {
        if (w.ok) return;
        // The new text is in the file in this case, so dirty stays false and nothing is written
        // again.
        if (w.inPlace) {
            Log::Warning("Preferences saved to " + Excerpt(file.string()) +
                         ", but their durability is not confirmed: " + w.error);
            return;
        }
        if (!w.toldBefore) Log::Error("Preferences not saved: " + w.error);
        PrefsState& now = State();
        // Reached even when the log line was left out, so the changes stay due for the next save.
        // Between Reload and the next load, loaded is false and the report has nothing to mark.
        if (now.loaded && now.generation == generation) now.dirty = true;
    });
    return true;
}

bool Prefs::SaveIfDirty() {
    // Having nothing to save counts as success.
    return IsDirty() ? Save() : true;
}

std::optional<std::string> Prefs::WhyNotSaved() {
    // Loads the file if needed, since only a load can tell whether it must be protected.
    const PrefsState& s = Loaded();
    if (s.protectFile.empty()) return std::nullopt;
    return "the preferences file " + Excerpt(FilePath().string()) +
           " is not saved over: " + s.protectFile;
}

// Does not load: a store that was never used has no changes, so SaveIfDirty at shutdown leaves an
// untouched file unread.
bool Prefs::IsDirty() {
    const PrefsState& s = State();
    return s.loaded && s.dirty;
}

// Only empties the state; the file is read by the next access that needs values, and Load raises
// the generation then.
void Prefs::Reload() {
    PrefsState& s = State();
    s.loaded = false;
    s.dirty = false;
    s.protectFile.clear();
    s.values.clear();
}

std::filesystem::path Prefs::FilePath() {
    return Files::DataPath("prefs.json");
}

}  // namespace henna
