// BotTask: the player bot's plans, written as C++20 coroutines that advance one frame at a time.
//
//   BotTask<bool> PressYes(Bot& bot) {
//       while (!Shown(yes)) co_await NextFrame();   // look again next frame
//       co_await Tap(bot, point);                   // a nested plan, awaited to its end
//       co_return true;
//   }
//
// A task starts suspended and runs only inside a TaskRunner. `co_await NextFrame()` hands the
// frame back: the runner resumes the innermost waiting task in its next Step (one Step a frame).
// Awaiting a child task runs it at once and continues the parent when the child ends.
// Destroying the root ends every task below it, wherever it waits. A task that awaits Halt()
// never runs again (the bot has given up); the runner reports it as halted.
#pragma once

#include <exception>
#include <optional>
#include <utility>

#include "engine/routines/Coroutine.h"

namespace henna::autoplay {

class TaskRunner;

namespace detail {

template <class T>
struct TaskResult {
    std::optional<T> value;
    void return_value(T v) { value = std::move(v); }
    T Take() { return std::move(*value); }
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] BotTask {
  public:
    struct promise_type : detail::TaskResult<T> {
        std::coroutine_handle<> continuation;

        BotTask get_return_object() {
            return BotTask(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(
                std::coroutine_handle<promise_type> self) noexcept {
                if (auto next = self.promise().continuation) return next;
                return std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    BotTask() = default;
    explicit BotTask(Handle h) : handle_(h) {}
    BotTask(BotTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    BotTask& operator=(BotTask&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    BotTask(const BotTask&) = delete;
    BotTask& operator=(const BotTask&) = delete;
    ~BotTask() { Reset(); }

    /// True once the task ran to its end.
    [[nodiscard]] bool done() const { return !handle_ || handle_.done(); }

    // Awaiting a task runs it now and resumes the awaiting task when it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
        handle_.promise().continuation = parent;
        return handle_;
    }
    T await_resume() { return handle_.promise().Take(); }

  private:
    friend class TaskRunner;
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_{};
};

/// Runs one root task, a frame at a time.
class TaskRunner {
  public:
    TaskRunner() = default;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    /// Replaces the running root task (the old one ends where it waits); starts at the next Step.
    void Start(BotTask<> root) {
        waiting_ = {};
        root_ = std::move(root);
        waiting_ = root_.handle_;
    }
    /// Ends the root task and everything it awaits.
    void Stop() {
        waiting_ = {};
        root_ = BotTask<>();
    }
    /// Resumes the task that waits for this frame. Returns false when nothing waits any more:
    /// the root finished or halted (or none was started).
    bool Step() {
        if (!waiting_) return false;
        std::coroutine_handle<> next = std::exchange(waiting_, {});
        TaskRunner* outer = std::exchange(current_, this);
        next.resume();
        current_ = outer;
        return waiting_ != nullptr;
    }
    /// True while a task waits for a frame.
    [[nodiscard]] bool running() const { return waiting_ != nullptr; }
    /// True once the root task ran to its end.
    [[nodiscard]] bool finished() const { return root_.handle_ && root_.done(); }

  private:
    friend struct NextFrameAwaiter;
    BotTask<> root_;
    std::coroutine_handle<> waiting_{};
    static inline TaskRunner* current_ = nullptr;
};

/// `co_await NextFrame()`: continue in the runner's next Step.
struct NextFrameAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) noexcept {
        if (TaskRunner::current_) TaskRunner::current_->waiting_ = h;
    }
    void await_resume() noexcept {}
};
inline NextFrameAwaiter NextFrame() {
    return {};
}

/// `co_await Halt()`: never continue; the runner reports the task as halted.
inline std::suspend_always Halt() {
    return {};
}

}  // namespace henna::autoplay
