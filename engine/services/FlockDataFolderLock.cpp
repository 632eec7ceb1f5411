// The desktop's data folder lock (see DataFolderLock.h).
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/services/DataFolderLock.h"
#include "engine/services/Log.h"

namespace henna {
namespace {

// The number of the process that wrote the lock file, or 0 when it names none.
long HolderOf(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    long pid = 0;
    if (n > 0) std::from_chars(text, text + n, pid);
    return pid > 0 ? pid : 0;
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
    // Names the holder for the message a second copy gives; the lock itself is the flock.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
        Log::Warning("The lock file " + name + " could not be written: " + std::strerror(errno));
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
    return LockOutcome::Held;
}

}  // namespace henna
