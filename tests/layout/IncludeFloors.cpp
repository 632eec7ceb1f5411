/*
 * Reads a table of floors and holds the includes of a source tree against it. FindFloorBreaks
 * gathers and sorts the files, places each with FolderOf, and keeps the quoted includes that lead
 * neither to the file's own folder nor to a lower floor; Describe turns one result into a
 * sentence. No state is kept between calls: the table from ReadFloors is handed along, and folders
 * found in it are looked up in it again.
 */
#include "tests/layout/IncludeFloors.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace henna::testing {
namespace fs = std::filesystem;

Floors ReadFloors(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    Floors floors;
    int floor = 0;
    std::string line;
    while (std::getline(in, line)) {
        // Without a '#', find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string folder;
        bool any = false;
        while (words >> folder) {
            // emplace reports false for a folder already present, so a repeat is caught on the
            // same line as well as on a later one.
            if (!floors.emplace(folder, floor).second)
                throw std::runtime_error(file.string() + " names " + folder + " twice");
            any = true;
        }
        // Only a line that names a folder uses up a number: "lib/base", a blank line and "lib/mid
        // lib/side" give floors 0, 1 and 1.
        if (any) ++floor;
    }
    return floors;
}

std::optional<std::string> FolderOf(const Floors& floors, const std::string& path) {
    // The nearest named folder: drop the last part until what is left is in the table.
    std::string folder = path;
    // "lib/mid/deeper/Deep.h" tries lib/mid/deeper, then lib/mid. A path without a slash has no
    // folder to try.
    for (auto slash = folder.rfind('/'); slash != std::string::npos; slash = folder.rfind('/')) {
        folder.resize(slash);
        if (floors.contains(folder)) return folder;
    }
    return std::nullopt;
}

namespace {

int FloorOf(const Floors& floors, const std::optional<std::string>& folder) {
    // The result of find is not checked, so the folder must come from FolderOf on the same table.
    return folder ? floors.find(*folder)->second : -1;
}

std::vector<std::string> QuotedIncludes(const fs::path& file) {
    // Anchored at the start of the line, so an include behind // does not match, while spaces
    // around the # are allowed.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    std::ifstream in(file);
    std::vector<std::string> found;
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_search(line, m, include)) found.push_back(m[1]);
    return found;
}

}  // namespace

std::vector<FloorBreak> FindFloorBreaks(const fs::path& root, const Floors& floors) {
    // A set, so that lib/base and lib/mid lead to one walk through lib and each file is listed
    // once.
    std::set<std::string> tops;
    for (const auto& [folder, floor] : floors)
        tops.insert(folder.substr(0, folder.find('/')));
    std::vector<std::string> files;
    for (const std::string& top : tops) {
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::is_directory(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const std::string ext = entry.path().extension().string();
            if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
                files.push_back(entry.path().lexically_relative(root).generic_string());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());

    std::vector<FloorBreak> breaks;
    for (const std::string& file : files) {
        FloorBreak b;
        b.file = file;
        const std::optional<std::string> own = FolderOf(floors, file);
        b.fileFolder = own.value_or("");
        b.fileFloor = FloorOf(floors, own);
        // Reported once, with the include left empty as Describe expects; without a floor of its
        // own there is nothing to measure the file's includes against.
        if (!own) {
            breaks.push_back(b);
            continue;
        }
        for (const std::string& include : QuotedIncludes(root / file)) {
            if (!fs::is_regular_file(root / include)) continue;
            const std::optional<std::string> theirs = FolderOf(floors, include);
            if (theirs == own) continue;
            const int floor = FloorOf(floors, theirs);
            // An include off the table has floor -1, lower than any real one, so without the test
            // of theirs it would pass as going down.
            if (theirs && floor < b.fileFloor) continue;
            FloorBreak up = b;
            up.include = include;
            up.includeFolder = theirs.value_or("");
            up.includeFloor = floor;
            breaks.push_back(up);
        }
    }
    return breaks;
}

std::string Describe(const FloorBreak& b) {
    if (b.include.empty()) return b.file + ": its folder is on no floor";
    const std::string where = b.fileFolder + " (floor " + std::to_string(b.fileFloor) + ")";
    // Has to come before the comparison below, or a floor of -1 would be described as standing
    // above.
    if (b.includeFloor < 0) return b.file + " includes " + b.include + ", which is on no floor";
    const std::string theirs = b.includeFolder + " (floor " + std::to_string(b.includeFloor) + ")";
    if (b.includeFloor == b.fileFloor)
        return b.file + " includes " + b.include + ": " + theirs + " stands beside " + where;
    return b.file + " includes " + b.include + ": " + theirs + " stands above " + where;
}

}  // namespace henna::testing
