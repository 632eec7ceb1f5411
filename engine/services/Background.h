// Background: work a frame must not wait for, done on worker threads, with its report handed
// back to the main thread.
//
//   Background::Post(Lane::Pictures,
//                    [job] { job->png = Encode(job->pixels); },   // a worker: own data only
//                    [job] { ShowToast(job->png); });             // the main thread, later
//
// Each lane has its own workers: Files (one thread, so writes keep their order) and Pictures
// (decoding, resizing and encoding, two threads, jobs in any order). The work of a job touches
// nothing the frame uses; its report runs on the main thread at the start of a frame once the
// work is done (World::Frame calls DeliverReports), in the order the jobs finished.
//
// Timing is never part of the game: a report that changes what the game shows can ask to come
// exactly one frame after its job was posted (ReportAt::NextFrame; that frame waits for it), so
// a replay plays out the same whatever the machine's speed. Everything else comes when done.
//
// Without threads (the browser build, where that is the default, or SetThreaded(false)) the
// work of every job runs at the start of the next frame, on the main thread, just before its
// report: the same calls work there, and the frame that posts a job never pays for it.
//
// A process made with fork() starts with no workers of its parent: its first job starts its
// own. Finish() waits for every job and delivers every report; the end of a run calls it.
#pragma once

#include <cstdint>
#include <functional>

namespace henna {

/// The workers a job runs on.
enum class Lane {
    Files,     ///< one thread: writes run one at a time, in the order they were posted
    Pictures,  ///< decoding, resizing and encoding pictures; jobs may run side by side
};

/// When a job's report reaches the main thread.
enum class ReportAt {
    WhenDone,   ///< at the start of the first frame after its work is done
    NextFrame,  ///< at the start of the next frame, which waits for the work if need be
};

class Background {
  public:
    using JobId = uint64_t;

    /// Queues `work` on `lane`; `report` (may be empty) then runs on the main thread. Main
    /// thread only. Returns the job's id, for Wait.
    static JobId Post(Lane lane, std::function<void()> work, std::function<void()> report = {},
                      ReportAt at = ReportAt::WhenDone);
    /// Runs the reports of the finished jobs, first waiting for those due this frame (main
    /// thread, at the start of every frame).
    static void DeliverReports();
    /// Waits until the job's work is done and runs its report now, if it has not run yet.
    static void Wait(JobId job);
    /// Waits for every job of every lane, including jobs their reports post, and runs every
    /// report. Main thread.
    static void Finish();
    /// True while a job is queued, running or waiting for its report.
    [[nodiscard]] static bool Busy();
    /// True once the job's work is done (its report may still be waiting for a frame).
    [[nodiscard]] static bool WorkDone(JobId job);

    /// False: no worker threads (a build without them); each job's work runs on the main
    /// thread at the start of the next frame. Set before the first job.
    static void SetThreaded(bool threaded);
    [[nodiscard]] static bool threaded();
};

}  // namespace henna
