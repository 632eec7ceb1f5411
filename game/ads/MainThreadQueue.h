// MainThreadQueue: hands work from the ad networks' threads to the main thread.
//
// The networks may call their handlers on a thread of their own; those handlers only Post.
// The ad service drains the queue once a frame on the main thread, where the game's state may
// be touched. Shared ownership lets a late notification find the queue gone and do nothing.
#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace henna::game {

class MainThreadQueue {
  public:
    /// Queues `job` for the next Drain; any thread.
    void Post(std::function<void()> job) {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    /// Runs every queued job in the order posted, on the calling (main) thread. Jobs posted
    /// while draining run in the same call.
    void Drain() {
        for (;;) {
            std::vector<std::function<void()>> batch;
            {
                std::lock_guard lock(mutex_);
                if (jobs_.empty()) return;
                batch.swap(jobs_);
            }
            for (auto& job : batch)
                job();
        }
    }
    /// Drops everything queued.
    void Clear() {
        std::lock_guard lock(mutex_);
        jobs_.clear();
    }

  private:
    std::mutex mutex_;
    std::vector<std::function<void()>> jobs_;
};

}  // namespace henna::game
