/*
 * Keeps coroutines by handle and resumes them, always through RunOnce, which also records the
 * frame and logs a failure. Ended entries are only flagged at first; Compact destroys their frames
 * and drops them. Start and StopAll hold Compact back while depth_ shows a routine is running,
 * because RunOnce relies on its index staying valid.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Log.h"

namespace henna {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_) {
        if (e.handle) e.handle.destroy();
    }
}

void RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    if (!owner.gameObject().activeInHierarchy()) {
        Log::Warning("A timed routine cannot start on the inactive object " +
                     owner.gameObject().Path());
        // Release gave up the routine's ownership, so the frame must be freed here.
        h.destroy();
        return;
    }
    h.promise().clocks = &clocks_;
    entries_.push_back(Entry{h, owner.id(), clocks_.frameCount});
    RunOnce(entries_.size() - 1);
    if (depth_ == 0) Compact();
}

void RoutineScheduler::StopAll(ObjectId owner) {
    for (auto& e : entries_) {
        // A routine may stop its own owner; it then runs on to its next wait before its frame is
        // freed.
        if (e.owner == owner) e.killed = true;
    }
    if (depth_ == 0) Compact();
}

bool RoutineScheduler::IsReady(const Entry& e) const {
    const WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Scaled:
            // The tolerance absorbs rounding: with until at 2.0, a clock of 1.9999999995 counts as
            // reached.
            return clocks_.time >= w.until - 1e-9;
        case WaitKind::Realtime:
            return clocks_.realtime >= w.until - 1e-9;
        case WaitKind::Predicate:
            return !w.predicate || w.predicate();
    }
    return true;
}

void RoutineScheduler::RunOnce(std::size_t index) {
    // Entries may grow while the routine runs, so look the entry up by index each time.
    entries_[index].running = true;
    Routine::Handle h = entries_[index].handle;
    h.promise().wait = {};
    ++depth_;
    h.resume();
    --depth_;
    Entry& e = entries_[index];
    e.running = false;
    // Stops a second resume in the same frame: a routine started in frame 7 resumes in frame 8 at
    // the earliest.
    e.lastFrame = clocks_.frameCount;
    if (h.done()) {
        e.finished = true;
        if (auto error = h.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& ex) {
                Log::Error(std::string("A timed routine failed: ") + ex.what());
            } catch (...) {
                Log::Error("A timed routine failed with an unknown error");
            }
        }
    }
}

void RoutineScheduler::ResumeReady() {
    // Routines started during this pass lie beyond n and wait for a later one.
    const std::size_t n = entries_.size();
    const int64_t frame = clocks_.frameCount;
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = entries_[i];
        if (e.finished || e.killed || e.running || e.lastFrame == frame) continue;
        if (!Object::Resolve(e.owner)) {
            e.killed = true;
            continue;
        }
        if (!IsReady(e)) continue;
        RunOnce(i);
    }
    Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](Entry& e) {
        // A running coroutine is not suspended, and destroying its frame then would be undefined
        // behaviour.
        if ((e.finished || e.killed) && !e.running) {
            e.handle.destroy();
            return true;
        }
        return false;
    });
}

std::size_t RoutineScheduler::count() const {
    std::size_t n = 0;
    for (const auto& e : entries_) {
        if (!e.finished && !e.killed) ++n;
    }
    return n;
}

}  // namespace henna
