// FileCalls: the system calls the data files go through. Tests put their own in place to make
// any one call fail the way a disk can (EIO, ENOSPC, a short write, EINTR) or to stop the
// process right after it, and then check what is left on disk.
#pragma once

#include <sys/types.h>

namespace henna {

/// Plain system calls; override some to inject failures. Results and errno as the calls.
class FileCalls {
  public:
    virtual ~FileCalls() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Fsync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);

    /// The calls in use: the plain ones unless a test installed others.
    [[nodiscard]] static FileCalls& Current();
};

/// Puts `calls` in place while it lives (tests only; main thread).
class ScopedFileCalls {
  public:
    explicit ScopedFileCalls(FileCalls& calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

  private:
    FileCalls* previous_;
};

}  // namespace henna
