// The desktop's data folder lock (see DataFolderLock.h).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/DataFolderLock.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

// The process holding a flock on the file open as `fd`, from the kernel's list of locks, or 0
// when it cannot be told. Nothing is written into the file itself: the data folder of a replay
// stays byte for byte the same from one run to the next.
long HolderOf(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return 0;
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                  static_cast<unsigned long long>(st.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        // "1: FLOCK  ADVISORY  WRITE 4242 08:01:1234567 0 EOF"
        std::istringstream fields(line);
        std::string number, kind, mode, access, id;
        long pid = 0;
        fields >> number >> kind >> mode >> access >> pid >> id;
        if (kind == "FLOCK" && id == device && pid > 0) return pid;
    }
    return 0;
}

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::ForThisPlatform() {
    return std::make_unique<FlockDataFolderLock>();
}

FlockDataFolderLock::~FlockDataFolderLock() {
    // Closing lets go of the lock; the file stays, so the next copy finds it in place.
    if (fd_ >= 0) ::close(fd_);
}

LockOutcome FlockDataFolderLock::Acquire(const std::filesystem::path& folder, std::string& why) {
    const std::filesystem::path file = folder / kFileName;
    const std::string name = Excerpt(file.string());
    // Close-on-exec, so a program the game starts (the address opener) never inherits it;
    // without blocking and without following a link, so a FIFO or a link planted at the name
    // holds nothing up and points the lock nowhere.
    const int fd = ::open(file.c_str(),
                          O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0644);
    if (fd < 0) {
        why = "the lock file " + name + " cannot be opened: " + std::strerror(errno);
        return LockOutcome::Unavailable;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "the lock file " + name + " is not a regular file";
        return LockOutcome::Unavailable;
    }
    int locked = -1;
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int err = errno;
        const long holder = err == EWOULDBLOCK ? HolderOf(fd) : 0;
        ::close(fd);
        if (err != EWOULDBLOCK) {
            why = "the lock file " + name + " cannot be locked: " + std::strerror(err);
            return LockOutcome::Unavailable;
        }
        why = (holder ? "process " + std::to_string(holder) : std::string("another process")) +
              " holds its lock " + name;
        return LockOutcome::TakenByAnother;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return LockOutcome::Held;
}

}  // namespace henna
