/*
 * Forwards each file operation to the system call of the same kind, and keeps one process-wide
 * pointer that decides which object Current() hands out. A ScopedFileCalls swaps that pointer and
 * puts the former one back when it ends, so nested ones must end in reverse order.
 */
#include "engine/services/FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

namespace henna {
namespace {

FileCalls& SystemCalls() {
    static FileCalls calls;
    return calls;
}

// Installed by tests on the main thread, used by the file worker too.
std::atomic<FileCalls*>& Installed() {
    static std::atomic<FileCalls*> calls{nullptr};
    return calls;
}

}  // namespace

int FileCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileCalls::Read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}

ssize_t FileCalls::Write(int fd, const void* data, size_t size) {
    return ::write(fd, data, size);
}

int FileCalls::Fsync(int fd) {
    return ::fsync(fd);
}

int FileCalls::Close(int fd) {
    return ::close(fd);
}

int FileCalls::Rename(const char* from, const char* to) {
    return std::rename(from, to);
}

FileCalls& FileCalls::Current() {
    // Loaded once, so the check and the dereference use the same pointer.
    FileCalls* installed = Installed();
    return installed ? *installed : SystemCalls();
}

ScopedFileCalls::ScopedFileCalls(FileCalls& calls) : previous_(Installed()) {
    Installed() = &calls;
}

ScopedFileCalls::~ScopedFileCalls() {
    Installed() = previous_;
}

}  // namespace henna
