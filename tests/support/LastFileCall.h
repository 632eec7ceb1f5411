// LastFileCall: which of the data files' system calls a child was in when it was killed.
//
// Tests that kill a writer at a random moment say where the kill fell, so a failure can be
// reproduced with the test that kills right after each call in turn. The child puts these
// calls in place; the parent reads the step from memory both share (made before the fork).
#pragma once

#include <sys/mman.h>

#include <atomic>
#include <new>
#include <string>
#include <type_traits>

#include "engine/services/FileCalls.h"

namespace henna::testing {

class LastFileCall : public FileCalls {
  public:
    LastFileCall() {
        void* shared = ::mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE,
                              MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        shared_ = shared == MAP_FAILED ? nullptr : new (shared) Shared{};
    }
    ~LastFileCall() override {
        if (shared_) ::munmap(shared_, sizeof(Shared));
    }
    LastFileCall(const LastFileCall&) = delete;
    LastFileCall& operator=(const LastFileCall&) = delete;

    /// "in write (call 12)", "after fsync (call 13)": where the child was last seen.
    [[nodiscard]] std::string Where() const {
        if (!shared_) return "unknown";
        static constexpr const char* kNames[] = {"none",  "open",  "write",
                                                 "fsync", "close", "rename"};
        const int step = shared_->step.load();
        const char* name = kNames[step < 0 ? -step : step];
        return std::string(step < 0 ? "after " : "in ") + name + " (call " +
               std::to_string(shared_->calls.load()) + ")";
    }

    int Open(const char* path, int flags, mode_t mode) override {
        return Around(1, [&] { return FileCalls::Open(path, flags, mode); });
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        return Around(2, [&] { return FileCalls::Write(fd, data, size); });
    }
    int Fsync(int fd) override {
        return Around(3, [&] { return FileCalls::Fsync(fd); });
    }
    int Close(int fd) override {
        return Around(4, [&] { return FileCalls::Close(fd); });
    }
    int Rename(const char* from, const char* to) override {
        return Around(5, [&] { return FileCalls::Rename(from, to); });
    }

  private:
    struct Shared {
        std::atomic<int> step{0};  ///< the call now running, or minus the one just done
        std::atomic<int> calls{0};
    };
    template <class Call>
    std::invoke_result_t<Call> Around(int step, Call call) {
        if (shared_) {
            shared_->calls.fetch_add(1);
            shared_->step.store(step);
        }
        auto result = call();
        if (shared_) shared_->step.store(-step);
        return result;
    }
    Shared* shared_ = nullptr;
};

}  // namespace henna::testing
