// Dispatcher: the worker thread behind deliverOnWorkerThread.
#include "sdk/detail/Dispatcher.h"

#include <utility>

namespace henna::sdk::detail {

// Hands a batch of jobs from the calling thread to a lazily started worker and blocks the caller
// until the batch ends. One mutex guards the shared flags, job list and error; wake_ signals the
// worker, done_ the caller. The destructor sets stopping_ under that mutex, then joins.
Dispatcher::~Dispatcher() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void Dispatcher::Run(std::vector<std::function<void()>> jobs) {
    if (jobs.empty()) return;
    std::unique_lock lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    jobs_ = std::move(jobs);
    pending_ = true;
    error_ = nullptr;
    wake_.notify_all();
    done_.wait(lock, [this] { return !pending_; });
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

void Dispatcher::Loop() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // pending_ wins over stopping_: a batch already handed over still runs before the loop
        // exits.
        if (!pending_) return;
        auto jobs = std::move(jobs_);
        lock.unlock();
        std::exception_ptr error;
        try {
            for (auto& job : jobs)
                job();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        error_ = error;
        pending_ = false;
        done_.notify_all();
    }
}

}  // namespace henna::sdk::detail
