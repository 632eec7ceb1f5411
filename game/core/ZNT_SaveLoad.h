// ZNT_SaveLoad: writes the progress record to "SavedGame.json" in the data folder, reads it
// back and deletes it. Every save carries a SHA-256 digest of the record's text taken with
// the digest member empty.
#pragma once

#include <string>

namespace henna::game {

class ZNT_SaveLoad {
public:
    /// Writes the record with a fresh digest; returns false (and logs) when it could not.
    static bool SaveProgress();
    /// Fills the record from the file, or writes a new file from the record when there is none.
    static void LoadProgress();
    /// Deletes the save file if it exists; the record in memory is untouched.
    static void DeleteProgress();
    /// Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes.
    static std::string HashGenerator(const std::string& saveContent);
    /// Full path of the save file (computed on first use).
    static const std::string& filePath();
};

}  // namespace henna::game
