// InjectedFileCalls: the data files' system calls with one of them made to go wrong, the way a
// disk or the machine can: failing with an errno, writing only part of what it was given, or
// the process being killed right after the call did its work.
#pragma once

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "engine/services/FileCalls.h"

namespace henna::testing {

enum class Fault {
    None,        ///< only count and name the calls
    Fail,        ///< the call does nothing and fails with `err`
    ShortWrite,  ///< a write writes half of what it was given (other calls run normally)
    Kill,        ///< the call runs, then the process dies with SIGKILL
};

class InjectedFileCalls : public FileCalls {
  public:
    InjectedFileCalls(Fault fault, int at, int err = EIO) : fault_(fault), at_(at), err_(err) {}

    /// Names of the calls made so far, in order ("open", "write", ...).
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }

    int Open(const char* path, int flags, mode_t mode) override {
        if (Failing("open")) return -1;
        return After(FileCalls::Open(path, flags, mode));
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        return FileCalls::Read(fd, buffer, size);  // the write path only
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (Failing("write")) return -1;
        const bool shortOne = hit_ && fault_ == Fault::ShortWrite && size > 1;
        return After(FileCalls::Write(fd, data, shortOne ? size / 2 : size));
    }
    int Fsync(int fd) override {
        if (Failing("fsync")) return -1;
        return After(FileCalls::Fsync(fd));
    }
    int Close(int fd) override {
        if (Failing("close")) {
            FileCalls::Close(fd);  // a failed close still releases the descriptor
            return -1;
        }
        return After(FileCalls::Close(fd));
    }
    int Rename(const char* from, const char* to) override {
        if (Failing("rename")) return -1;
        return After(FileCalls::Rename(from, to));
    }

  private:
    // Counts a call; true when it is the one to hit.
    bool Next(const char* name) {
        calls_.emplace_back(name);
        hit_ = static_cast<int>(calls_.size()) - 1 == at_;
        return hit_;
    }
    bool Failing(const char* name) {
        Next(name);
        if (!hit_ || fault_ != Fault::Fail) return false;
        errno = err_;
        return true;
    }
    template <class R>
    R After(R result) {
        if (hit_ && fault_ == Fault::Kill) ::kill(::getpid(), SIGKILL);
        hit_ = false;
        return result;
    }

    Fault fault_;
    int at_;
    int err_;
    bool hit_ = false;
    std::vector<std::string> calls_;
};

}  // namespace henna::testing
