/*
 * Decides from one stat call, which follows links, whether a path may be written: a missing name
 * or a regular file passes, anything else fails with a reason. Nothing is opened, so a FIFO cannot
 * block the check.
 */
#include "engine/services/OutputTarget.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "engine/services/Log.h"

namespace henna {

bool CheckOutputTarget(const std::filesystem::path& file, std::string& error) {
    const std::string shown = Excerpt(file.string());
    if (file.empty()) {
        error = "no file named";
        return false;
    }
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // A new name: whether its folder takes it shows when the file is opened.
        if (errno == ENOENT) return true;
        error = shown + " cannot be checked: " + std::strerror(errno);
        return false;
    }
    const char* what = nullptr;
    if (S_ISDIR(st.st_mode))
        what = "a folder";
    else if (S_ISFIFO(st.st_mode))
        what = "a FIFO";
    else if (S_ISSOCK(st.st_mode))
        what = "a socket";
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        what = "a device";
    else if (!S_ISREG(st.st_mode))
        what = "something other than a file";
    // `what` stays null for a regular file alone; each other type has set it above.
    if (!what) return true;
    error = shown + " is " + what + ", not a file to write";
    return false;
}

}  // namespace henna
