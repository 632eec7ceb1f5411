// Data folders the system cannot look into: a loop of links, a name longer than the system
// takes, and (when the tests do not run as root, who may search anything) a folder without
// the search permission. A file "inside" one is neither there nor missing.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace henna::testing {

struct FolderThatCannotBeLookedUp {
    std::string name;
    std::filesystem::path path;
};

/// Makes each such folder under `base` (an existing folder the caller removes).
inline std::vector<FolderThatCannotBeLookedUp> MakeFoldersThatCannotBeLookedUp(
    const std::filesystem::path& base) {
    namespace fs = std::filesystem;
    std::vector<FolderThatCannotBeLookedUp> folders;
    fs::create_symlink("loop", base / "loop");
    folders.push_back({"a loop of links", base / "loop"});
    fs::path deep = base;
    while (deep.native().size() < 5000)
        deep /= std::string(100, 'd');
    folders.push_back({"a 5,000-character path", deep});
    if (::geteuid() != 0) {
        fs::create_directories(base / "locked");
        ::chmod((base / "locked").c_str(), 0);
        folders.push_back({"a folder that cannot be searched", base / "locked"});
    }
    return folders;
}

/// Gives the search permission back so the folder can be removed.
inline void UnlockFolders(const std::filesystem::path& base) {
    ::chmod((base / "locked").c_str(), 0700);
}

}  // namespace henna::testing
