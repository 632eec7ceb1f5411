#include "engine/services/OutputFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace henna {

std::optional<std::string> WhyNotAnOutputFile(const std::filesystem::path& file) {
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        // A free name, or a link to one: the write makes a new file.
        if (errno == ENOENT) return std::nullopt;
        return std::string("it cannot be looked up: ") + std::strerror(errno);
    }
    if (S_ISREG(st.st_mode)) return std::nullopt;
    if (S_ISDIR(st.st_mode)) return std::string("it is a folder, not a file");
    return std::string("it is a device, FIFO or socket, not a file");
}

}  // namespace henna
