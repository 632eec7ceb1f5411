// IncludeFloors: which includes of a source tree go up its floors.
//
// The floors come from a table, lowest first, one floor a line, its folders apart by spaces
// ('#' starts a comment). A file belongs to the nearest folder of the table above it; it may
// include its own folder and the folders of the floors below, nothing on its floor or above.
//
//   const Floors floors = ReadFloors(root / "floors.txt");
//   for (const FloorBreak& b : FindFloorBreaks(root, floors)) std::cout << Describe(b) << '\n';
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace henna::testing {

/// Folder (relative to the tree, "engine/core") -> its floor, 0 the lowest.
using Floors = std::map<std::string, int, std::less<>>;

/// One include that goes up, or a file on no floor (then `include` is empty).
struct FloorBreak {
    std::string file;                       ///< "engine/input/Camera.cpp"
    std::string include;                    ///< as written: "engine/input/Camera.h"
    std::string fileFolder, includeFolder;  ///< their folders in the table ("" for none)
    int fileFloor = -1, includeFloor = -1;  ///< their floors (-1 for none)
    friend bool operator==(const FloorBreak&, const FloorBreak&) = default;
};

/// The table of `file`; an unreadable file or a folder named twice throws std::runtime_error.
[[nodiscard]] Floors ReadFloors(const std::filesystem::path& file);
/// The folder of the table that `path` ("engine/input/Camera.cpp") belongs to, if any.
[[nodiscard]] std::optional<std::string> FolderOf(const Floors& floors, const std::string& path);
/// Every break in the .h and .cpp files under the top folders the table names, in path order.
/// Only quoted includes of files that exist in the tree count (<vector>, generated headers not).
[[nodiscard]] std::vector<FloorBreak> FindFloorBreaks(const std::filesystem::path& root,
                                                      const Floors& floors);
/// One line saying what is wrong, for a test's failure message.
[[nodiscard]] std::string Describe(const FloorBreak& b);

}  // namespace henna::testing
