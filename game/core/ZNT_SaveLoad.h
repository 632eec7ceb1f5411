// ZNT_SaveLoad: writes the progress record to "SavedGame.json" in the data folder, reads it
// back and deletes it. Every save carries a SHA-256 digest of the record's text taken with
// the digest member empty.
//
// Saving replaces the file atomically and durably (temporary file, fsync, rename, fsync of the
// folder): a crash at any moment leaves the old file or the new one, whole. The file is written
// by the engine's file worker (FileWriter), so the frame never waits for the disk; saves close
// together are written once, with the newest record, and the end of the run waits for the
// last. A save that fails is logged as an error, on the main thread, and leaves the old file;
// the record stays in memory and the next save tries again. A damaged file (not a JSON object, or
// larger than any save) is never loaded over the record nor deleted: it is kept aside as
// "SavedGame.json.corrupt" (then ".corrupt.1" ...) and a fresh file is written. A file with members
// of the wrong kind loads the others and is kept aside the same way before they are saved. A file
// that cannot be read at all, or not even looked up (permissions, I/O error, not a regular file, a
// loop of links), is not damaged: it stays where it is, and the run goes on in memory without
// saving over it.
#pragma once

#include <string>
#include <string_view>

namespace henna::game {

class ZNT_SaveLoad {
  public:
    /// Name of the save file inside the data folder.
    static constexpr std::string_view fileName = "SavedGame.json";
    /// Appended to the name of a damaged save file kept aside.
    static constexpr std::string_view corruptSuffix = ".corrupt";

    /// Takes the record's text with a fresh digest and hands it to the file worker; returns
    /// false (and logs) when nothing can be saved this run. A failed write is logged when the
    /// worker meets it.
    static bool SaveProgress();
    /// Fills the record from the file, or writes a new file from the record when there is none.
    static void LoadProgress();
    /// Deletes the save file if it exists; the record in memory is untouched.
    static void DeleteProgress();
    /// Lower-case hexadecimal SHA-256 of the text's UTF-8 bytes.
    static std::string HashGenerator(const std::string& saveContent);
    /// Full (absolute) path of the save file, computed on first use in a run.
    static const std::string& filePath();
};

}  // namespace henna::game
