// Timed routines: C++20 coroutines owned by a component and resumed once per frame.
//
//   Routine Blink() {
//       while (true) {
//           co_await Wait(0.4);          // scaled time: stops while the time scale is 0
//           co_await WaitRealtime(1.0);  // real time: runs on during a pause
//           co_await NextFrame();
//       }
//   }
//   StartCoroutine(Blink());
//
// A routine ends with its component, when its object becomes inactive, and with its scene.
// Every routine sees the frame's time sampled once at the start of the frame.
#pragma once

#include <exception>
#include <functional>
#include <utility>

#include "engine/routines/Coroutine.h"
#include "engine/services/Time.h"

namespace henna {

enum class WaitKind { None, NextFrame, Scaled, Realtime, Predicate };

/// What a suspended routine waits for.
struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0.0;
    std::function<bool()> predicate;
};

class Routine {
  public:
    struct promise_type {
        WaitState wait;
        /// The clocks of the routine's world (set when it starts; nullptr reads as time 0).
        const TimeState* clocks = nullptr;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    [[nodiscard]] Handle Release() { return std::exchange(handle_, {}); }
    [[nodiscard]] bool valid() const { return static_cast<bool>(handle_); }

  private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Scaled time of the routine's world, in seconds since start.
inline double RoutineScaledNow(const Routine::promise_type& p) {
    return p.clocks ? p.clocks->time : 0;
}
/// Real time of the routine's world, in seconds since start.
inline double RoutineRealNow(const Routine::promise_type& p) {
    return p.clocks ? p.clocks->realtime : 0;
}

/// Waits `seconds` of scaled game time.
struct Wait {
    double seconds = 0.0;
    explicit Wait(double s) : seconds(s) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::Scaled, RoutineScaledNow(h.promise()) + seconds, {}};
    }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct WaitRealtime {
    double seconds = 0.0;
    explicit WaitRealtime(double s) : seconds(s) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::Realtime, RoutineRealNow(h.promise()) + seconds, {}};
    }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct NextFrame {
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = {WaitKind::NextFrame, 0.0, {}};
    }
    void await_resume() const noexcept {}
};

/// Waits until `predicate` returns true (checked once per frame).
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    [[nodiscard]] bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = {WaitKind::Predicate, 0.0, std::move(predicate)};
    }
    void await_resume() const noexcept {}
};

}  // namespace henna
