#include "engine/services/Background.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/services/ForkCount.h"

namespace henna {
namespace {

// A browser build without threads cannot start a worker: its jobs run in the frames.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsByDefault = false;
#else
constexpr bool kThreadsByDefault = true;
#endif

constexpr int kLanes = 2;
// Threads per lane: writes keep their order; pictures are independent of each other.
constexpr int kThreads[kLanes] = {1, 2};

struct Job {
    Background::JobId id = 0;
    Lane lane = Lane::Files;
    std::function<void()> work;
    std::function<void()> report;
    ReportAt at = ReportAt::WhenDone;
    bool done = false;
};
using JobPtr = std::shared_ptr<Job>;

struct LaneState {
    std::deque<JobPtr> queue;
    std::vector<std::thread> threads;
};

// One process's workers. A child made by fork() has none of its parent's threads, so it
// starts a state of its own and leaves the copied one alone (its threads do not exist).
struct State {
    explicit State(unsigned madeAfterForks) : forks(madeAfterForks) {}
    const unsigned forks;
    // Posted, report not yet run. Changed by the main thread alone (Post, reports). Beside
    // `forks`: every frame reads the two, and most frames nothing else.
    std::unordered_map<Background::JobId, JobPtr> live;
    std::mutex mutex;
    std::condition_variable wake;  // a lane has a job
    std::condition_variable done;  // a job's work finished
    LaneState lanes[kLanes];
    std::vector<JobPtr> finished;  // work done, report not yet run (finish order)
    std::deque<JobPtr> deferred;   // without threads: work not yet run
    Background::JobId next = 1;
    bool threaded = kThreadsByDefault;
};

State& S() {
    static State* state = nullptr;
    static bool threaded = kThreadsByDefault;
    if (!state || state->forks != ForkCount()) {
        // Deliberately never freed: a copy inherited through fork() must not be torn down.
        if (state) threaded = state->threaded;
        state = new State(ForkCount());
        state->threaded = threaded;
    }
    return *state;
}

void RunWork(Job& job) {
    if (!job.work) return;
    try {
        job.work();
    } catch (...) {
        // A job reports through what its work leaves behind; one that threw left nothing,
        // which its report reads as a failure. The worker must live on.
    }
}

void WorkerLoop(State* s, int lane) {
    std::unique_lock lock(s->mutex);
    for (;;) {
        s->wake.wait(lock, [&] { return !s->lanes[lane].queue.empty(); });
        JobPtr job = std::move(s->lanes[lane].queue.front());
        s->lanes[lane].queue.pop_front();
        lock.unlock();
        RunWork(*job);
        lock.lock();
        job->done = true;
        s->finished.push_back(job);
        s->done.notify_all();
    }
}

void StartWorkers(State& s, int lane) {
    LaneState& l = s.lanes[lane];
    if (!l.threads.empty()) return;
    for (int i = 0; i < kThreads[lane]; ++i) {
        l.threads.emplace_back(WorkerLoop, &s, lane);
        // Workers wait for jobs until the process ends; the end of a run waits for their jobs.
        l.threads.back().detach();
    }
}

// Without threads: runs the work of every job posted so far, in order.
void RunDeferred(State& s) {
    while (!s.deferred.empty()) {
        JobPtr job = std::move(s.deferred.front());
        s.deferred.pop_front();
        RunWork(*job);
        job->done = true;
        s.finished.push_back(job);
    }
}

// Runs `job`'s report if it is still waiting for it. Called with the lock held; unlocks
// around the report, which may post jobs of its own.
void Report(State& s, std::unique_lock<std::mutex>& lock, const JobPtr& job) {
    if (s.live.erase(job->id) == 0) return;
    std::erase(s.finished, job);
    std::function<void()> report = std::move(job->report);
    lock.unlock();
    if (report) report();
    lock.lock();
}

void WaitDone(State& s, std::unique_lock<std::mutex>& lock, const JobPtr& job) {
    if (!s.threaded && !job->done) RunDeferred(s);
    s.done.wait(lock, [&] { return job->done; });
}

}  // namespace

Background::JobId Background::Post(Lane lane, std::function<void()> work,
                                   std::function<void()> report, ReportAt at) {
    State& s = S();
    auto job = std::make_shared<Job>();
    job->lane = lane;
    job->work = std::move(work);
    job->report = std::move(report);
    job->at = at;
    std::unique_lock lock(s.mutex);
    job->id = s.next++;
    s.live.emplace(job->id, job);
    if (!s.threaded) {
        s.deferred.push_back(job);
        return job->id;
    }
    const int index = static_cast<int>(lane);
    StartWorkers(s, index);
    s.lanes[index].queue.push_back(job);
    s.wake.notify_all();
    return job->id;
}

void Background::DeliverReports() {
    State& s = S();
    // Only the main thread adds to or takes from `live`, so it may look without the lock: most
    // frames have nothing under way, and they need not touch the workers' mutex at all.
    if (s.live.empty()) return;
    std::unique_lock lock(s.mutex);
    if (!s.threaded) RunDeferred(s);
    // The jobs whose report is due now: all those posted before this frame asked for one.
    std::vector<JobPtr> due;
    for (const auto& [id, job] : s.live)
        if (job->at == ReportAt::NextFrame) due.push_back(job);
    std::sort(due.begin(), due.end(),
              [](const JobPtr& a, const JobPtr& b) { return a->id < b->id; });
    for (const JobPtr& job : due)
        WaitDone(s, lock, job);
    // Reports may post jobs; those report in a later frame.
    std::vector<JobPtr> ready = s.finished;
    for (const JobPtr& job : ready)
        Report(s, lock, job);
}

void Background::Wait(JobId id) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    auto it = s.live.find(id);
    if (it == s.live.end()) return;
    JobPtr job = it->second;
    WaitDone(s, lock, job);
    Report(s, lock, job);
}

void Background::Finish() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    while (!s.live.empty()) {
        JobPtr oldest;
        for (const auto& [id, job] : s.live)
            if (!oldest || id < oldest->id) oldest = job;
        WaitDone(s, lock, oldest);
        std::vector<JobPtr> ready = s.finished;
        for (const JobPtr& job : ready)
            Report(s, lock, job);
    }
}

bool Background::Busy() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return !s.live.empty();
}

bool Background::WorkDone(JobId id) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.live.find(id);
    return it == s.live.end() || it->second->done;
}

void Background::SetThreaded(bool threaded) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.threaded = threaded;
}

bool Background::threaded() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    return s.threaded;
}

}  // namespace henna
