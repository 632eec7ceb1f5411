// PhotoFolder: where wedding photos are kept and what they are called.
//
// The folder is <pictures>/Henna, the pictures folder being the one the desktop's
// user-dirs.dirs names (as `xdg-user-dir PICTURES` would) when that is an absolute path other
// than home, else ~/Pictures; the
// --photos option replaces the whole path. A photo is called wedding-YYYY-MM-DD-HHMMSS.png
// after the local date and time of the engine's clock; a second one in the same second gets
// -2, -3, ... and never replaces an earlier one.
#pragma once

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

namespace henna::game {

class PhotoFolder {
  public:
    /// Photos go to `dir` from now on; an empty path restores the default folder.
    static void SetOverride(std::filesystem::path dir);
    /// The override, else DefaultPath() (found once per run).
    [[nodiscard]] static std::filesystem::path Path();
    /// <pictures folder>/Henna, reading the desktop's choice of pictures folder (a small file,
    /// no program started). Creates nothing.
    [[nodiscard]] static std::filesystem::path DefaultPath();

    /// "wedding-2024-01-01-120000" for that date and time.
    [[nodiscard]] static std::string FileStem(const std::tm& when);
    /// "1 January 2024", as the photo's date mark shows it.
    [[nodiscard]] static std::string DateText(const std::tm& when);
    /// folder/stem.png, else folder/stem-2.png, stem-3.png, ...: the first name not taken,
    /// nor `alsoTaken` (a file on its way to the disk).
    [[nodiscard]] static std::filesystem::path FreeName(
        const std::filesystem::path& folder, const std::string& stem,
        const std::function<bool(const std::filesystem::path&)>& alsoTaken = {});
    /// The newest photo in `folder` by name (time, then its -N), or an empty path when none.
    [[nodiscard]] static std::filesystem::path Newest(const std::filesystem::path& folder);
    /// Removes the temporary files that photo writers of killed runs left in `folder` (ours
    /// by name, of a photo's name, their writer gone); nothing else is touched.
    static void RemoveStaleTemporaries(const std::filesystem::path& folder);
    /// How the player is told where a file went: relative to the home folder when inside it
    /// ("Pictures/Henna/wedding-....png"), else the full path.
    [[nodiscard]] static std::string Shown(const std::filesystem::path& file);
};

}  // namespace henna::game
