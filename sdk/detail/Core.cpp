// Core: clock, timed actions, notification delivery and the screen slot.
#include "sdk/detail/Core.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace henna::sdk::detail {

namespace {
// Frame steps such as 1/60 s do not add up exactly; an action due within this counts as due.
constexpr double dueTolerance = 1e-9;

// Set while it lives; cleared however the scope ends, a throwing handler included.
class ScopedFlag {
  public:
    explicit ScopedFlag(std::atomic<bool>& flag) : flag_(flag) { flag_.store(true); }
    ~ScopedFlag() { flag_.store(false); }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ScopedFlag(ScopedFlag&&) = delete;
    ScopedFlag& operator=(ScopedFlag&&) = delete;

  private:
    std::atomic<bool>& flag_;
};
}  // namespace

Core& Core::Get() {
    static Core core;
    return core;
}

std::uint64_t Core::ScheduleLocked(double delaySeconds, std::function<void()> action) {
    if (!(delaySeconds > 0.0)) delaySeconds = 0.0;  // also catches NaN
    const std::uint64_t id = nextAction_++;
    actions_.emplace(id, Action{now_ + delaySeconds, std::move(action)});
    return id;
}

void Core::CancelLocked(std::uint64_t id) {
    actions_.erase(id);
}

void Core::PostLocked(bool onWorker, std::function<void()> note) {
    notes_.push_back(Note{onWorker, epoch_, std::move(note)});
}

void Core::PutOnScreenLocked(ScreenAd ad) {
    screen_ = std::move(ad);
}

void Core::ClearScreenLocked(const void* owner) {
    if (!screen_ || screen_->owner != owner) return;
    CancelLocked(screen_->endAction);
    screen_.reset();
}

void Core::RunDueActionsLocked() {
    while (true) {
        // Earliest due first; ids grow with scheduling order, so ties keep that order.
        auto next = actions_.end();
        for (auto it = actions_.begin(); it != actions_.end(); ++it) {
            if (it->second.due <= now_ + dueTolerance &&
                (next == actions_.end() || it->second.due < next->second.due)) {
                next = it;
            }
        }
        if (next == actions_.end()) return;
        auto run = std::move(next->second.run);
        actions_.erase(next);
        run();
    }
}

void Core::Tick(double seconds) {
    if (delivering_) return;
    std::vector<Note> batch;
    {
        auto lock = Lock();
        if (std::isfinite(seconds) && seconds > 0.0) now_ += seconds;
        RunDueActionsLocked();
        batch.swap(notes_);
    }
    // Most ticks have nothing to tell: they need not raise the delivering flag (a fenced store,
    // twice) for an empty batch.
    if (!batch.empty()) Deliver(std::move(batch));
}

bool Core::IsCurrent(const Note& note) {
    auto lock = Lock();
    return note.epoch == epoch_;
}

void Core::Deliver(std::vector<Note> batch) {
    const ScopedFlag scope(delivering_);

    std::size_t i = 0;
    while (i < batch.size()) {
        if (!batch[i].onWorker) {
            if (IsCurrent(batch[i])) batch[i].run();
            ++i;
            continue;
        }
        // Hand the whole run of worker notifications over at once; order is kept.
        std::vector<std::function<void()>> jobs;
        for (; i < batch.size() && batch[i].onWorker; ++i) {
            jobs.emplace_back([this, note = std::move(batch[i])] {
                if (IsCurrent(note)) note.run();
            });
        }
        dispatcher_.Run(std::move(jobs));
    }
}

std::optional<ActiveAdInfo> Core::ActiveAd() {
    auto lock = Lock();
    if (!screen_) return std::nullopt;
    const double elapsed = now_ - screen_->startedAt;
    ActiveAdInfo info;
    info.network = screen_->network;
    info.kind = screen_->kind;
    info.id = screen_->id;
    info.totalSeconds = screen_->totalSeconds;
    info.remainingSeconds = std::max(0.0, screen_->totalSeconds - elapsed);
    info.closable = elapsed + dueTolerance >= screen_->closableAfterSeconds;
    return info;
}

bool Core::CloseActiveAd() {
    auto lock = Lock();
    if (!screen_) return false;
    if (now_ - screen_->startedAt + dueTolerance < screen_->closableAfterSeconds) return false;
    auto onClose = std::move(screen_->onPlayerClose);
    CancelLocked(screen_->endAction);
    screen_.reset();
    if (onClose) onClose();
    return true;
}

void Core::Reset() {
    auto lock = Lock();
    now_ = 0.0;
    ++epoch_;
    actions_.clear();
    notes_.clear();
    screen_.reset();
}

}  // namespace henna::sdk::detail
