// Prefs: the key-value preference store kept in the data folder as "prefs.json".
//
// Values are integers, floats or texts under text keys. The file is read on first use; changes
// stay in memory until Save() (the game saves when it wants its answer kept; the engine calls
// SaveIfDirty() at shutdown). A damaged file (not a JSON object, or larger than
// Files::kMaxDataFileBytes) is kept aside as "prefs.json.corrupt" and the store starts empty; a
// file that cannot be read at all, or not even looked up, is left where it is and not saved
// over during the run. Reading a key as another type than it was stored gives the fallback.
// Main thread only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace henna {

/// Static facade over the process-wide preference store.
class Prefs {
  public:
    /// True when a value of any type is stored under `key`.
    [[nodiscard]] static bool HasKey(std::string_view key);
    /// The integer under `key`, or `fallback` when there is none.
    [[nodiscard]] static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    /// The float under `key`, or `fallback` when there is none.
    [[nodiscard]] static float GetFloat(std::string_view key, float fallback = 0.0f);
    /// Stores a finite float; NaN and infinities are refused with a warning.
    static void SetFloat(std::string_view key, float value);
    /// The text under `key`, or `fallback` when there is none.
    [[nodiscard]] static std::string GetString(std::string_view key,
                                               std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);
    /// The integer or text under `key`; nothing when the key is missing or holds another type
    /// (for callers that must tell a stored value from a fallback).
    [[nodiscard]] static std::optional<int> FindInt(std::string_view key);
    [[nodiscard]] static std::optional<std::string> FindString(std::string_view key);
    /// Removes `key`; nothing happens when it is missing.
    static void DeleteKey(std::string_view key);
    /// Removes every key.
    static void DeleteAll();

    /// Hands the store's text to the file worker (FileWriter), which replaces the file
    /// atomically; false (logged) when the file must not be written this run. A failed write is
    /// logged when the worker meets it and leaves the changes unsaved, for the next save.
    static bool Save();
    /// Saves only when something changed since the last load or save.
    static bool SaveIfDirty();
    /// True when there are changes not yet saved.
    [[nodiscard]] static bool IsDirty();
    /// Why nothing set now will be saved this run (the file could not be read, or it is damaged
    /// and could not be kept aside, so it is not written over), or nothing when saves go ahead.
    [[nodiscard]] static std::optional<std::string> WhyNotSaved();
    /// Forgets everything in memory, unsaved changes included; the next use reads the file
    /// again (what a restart does), once the writes asked for are done.
    static void Reload();
    /// DataDir()/"prefs.json".
    [[nodiscard]] static std::filesystem::path FilePath();
};

}  // namespace henna
