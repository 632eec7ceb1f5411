// Dispatcher: runs batches of notifications on one worker thread, for networks scripted to
// call back from their own thread as real SDKs may.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace henna::sdk::detail {

/// One worker thread, started on first use and joined on destruction.
class Dispatcher {
  public:
    Dispatcher() = default;
    ~Dispatcher();
    Dispatcher(const Dispatcher&) = delete;
    Dispatcher& operator=(const Dispatcher&) = delete;
    Dispatcher(Dispatcher&&) = delete;
    Dispatcher& operator=(Dispatcher&&) = delete;

    /// Runs the jobs in order on the worker and returns when all ran. A job that throws ends
    /// the batch; the exception is rethrown here, on the caller's thread.
    void Run(std::vector<std::function<void()>> jobs);

  private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::function<void()>> jobs_;
    bool pending_ = false;
    bool stopping_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

}  // namespace henna::sdk::detail
