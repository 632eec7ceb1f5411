// RoutineScheduler: keeps every running timed routine of an object tree and resumes each one at
// most once per frame, after the Update pass, when what it waits for has come. The routines
// read the clocks their tree gives the scheduler.
#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/services/Time.h"

namespace henna {

class Component;

class RoutineScheduler {
  public:
    explicit RoutineScheduler(const TimeState& clocks) : clocks_(clocks) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine, runs it up to its first wait, keeps it if it has not finished.
    void Start(Component& owner, Routine routine);
    /// Ends every routine of `owner` (their frames are freed once they are not running).
    void StopAll(ObjectId owner);
    /// Resumes every routine whose wait is over.
    void ResumeReady();
    /// Number of routines still running.
    [[nodiscard]] std::size_t count() const;

  private:
    struct Entry {
        Routine::Handle handle;
        ObjectId owner;
        int64_t lastFrame = -1;
        bool running = false;
        bool finished = false;
        bool killed = false;
    };
    bool IsReady(const Entry& e) const;
    void RunOnce(std::size_t index);
    void Compact();

    const TimeState& clocks_;
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace henna
