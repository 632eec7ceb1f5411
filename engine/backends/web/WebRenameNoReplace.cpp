// RenameNoReplace in the browser: its file system has no such call and no hard links. The data
// folder has one writer only (the page holds a Web Lock on it, and the game writes from its one
// thread), so nothing can appear between the look and the rename.
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include "engine/services/RenameNoReplace.h"

namespace henna {

bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    if (errno != ENOENT) return false;
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace henna
