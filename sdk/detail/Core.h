// Core: the state both simulated networks share: one lock, the clock, timed actions, the
// queue of notifications and the one full-screen ad slot.
//
// Rule: timed actions and "Locked" members run with the lock held and never call a game
// handler; handlers are only called from notifications, which are delivered without it.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/AdScreen.h"
#include "sdk/detail/Dispatcher.h"

namespace henna::sdk::detail {

/// The full-screen ad occupying the screen.
struct ScreenAd {
    const void* owner = nullptr;  ///< The network state that put it there.
    Network network = Network::Banner;
    AdKind kind = AdKind::Interstitial;
    std::string id;
    double startedAt = 0.0;
    double totalSeconds = 0.0;
    double closableAfterSeconds = 0.0;
    std::uint64_t endAction = 0;          ///< Timed action that ends it by itself.
    std::function<void()> onPlayerClose;  ///< Runs locked when the player closes it.
};

class Core {
  public:
    static Core& Get();

    [[nodiscard]] std::unique_lock<std::mutex> Lock() { return std::unique_lock(mutex_); }

    // --- lock held ---
    [[nodiscard]] double NowLocked() const { return now_; }
    /// Bumped by every reset; objects of an older epoch act as destroyed.
    [[nodiscard]] std::uint64_t EpochLocked() const { return epoch_; }
    /// Runs `action` (locked) at the first tick at least `delaySeconds` from now; returns its id.
    std::uint64_t ScheduleLocked(double delaySeconds, std::function<void()> action);
    void CancelLocked(std::uint64_t id);
    /// Queues a notification for the next tick; `onWorker` picks the worker thread.
    void PostLocked(bool onWorker, std::function<void()> note);
    [[nodiscard]] bool ScreenBusyLocked() const { return screen_.has_value(); }
    void PutOnScreenLocked(ScreenAd ad);
    /// Takes the ad off screen if `owner` put it there (its end action is cancelled).
    void ClearScreenLocked(const void* owner);

    // --- take the lock themselves ---
    void Tick(double seconds);
    [[nodiscard]] std::optional<ActiveAdInfo> ActiveAd();
    bool CloseActiveAd();
    /// Clock, actions, queue and screen back to start; the networks reset their own parts.
    void Reset();

  private:
    struct Action {
        double due = 0.0;
        std::function<void()> run;
    };
    struct Note {
        bool onWorker = false;
        std::uint64_t epoch = 0;
        std::function<void()> run;
    };

    void RunDueActionsLocked();
    /// False once a reset has happened since the note was posted.
    bool IsCurrent(const Note& note);
    void Deliver(std::vector<Note> batch);

    std::mutex mutex_;
    double now_ = 0.0;
    std::uint64_t epoch_ = 1;
    std::uint64_t nextAction_ = 1;
    std::map<std::uint64_t, Action> actions_;
    std::vector<Note> notes_;
    std::optional<ScreenAd> screen_;
    std::atomic<bool> delivering_ = false;  // a handler calling Tick must not nest
    Dispatcher dispatcher_;
};

}  // namespace henna::sdk::detail
