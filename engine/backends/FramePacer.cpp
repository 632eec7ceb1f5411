#include "engine/backends/FramePacer.h"

#include <algorithm>

namespace henna {
namespace {

// Refresh rates outside this range are a display reporting nonsense.
constexpr double kLowestHz = 20.0;
constexpr double kHighestHz = 500.0;
// A present that waits for the display makes frames last about an interval, give or take
// some jitter; a run of frames all well under it shows the waiting is not happening.
constexpr double kQuickShare = 0.8;

}  // namespace

FramePacer::FramePacer(double refreshHz, bool vsync)
    : interval_(1.0 /
                (refreshHz >= kLowestHz && refreshHz <= kHighestHz ? refreshHz : kFallbackHz)),
      byClock_(!vsync) {}

double FramePacer::PauseAt(double now) {
    if (!started_) {
        started_ = true;
        last_ = now;
        due_ = now;
        return 0.0;
    }
    if (!byClock_) {
        const double took = now - last_;
        last_ = now;
        // Quick frames count up and slow ones down, so a busy machine's odd slow frame does
        // not hide a present that never waits, while a display's jitter (a late frame, then
        // a quick one catching up) stays near zero.
        fastFrames_ =
            took < kQuickShare * interval_ ? fastFrames_ + 1 : std::max(0, fastFrames_ - 1);
        if (fastFrames_ < kFastFramesToDistrust) return 0.0;
        byClock_ = true;
        due_ = now;
        return 0.0;
    }
    // Frames start on a fixed grid, so a sleep a little long or short evens out over the next
    // frames; a frame that ran late (a load, a stall) restarts the grid from now rather than
    // being followed by a burst of unpaced frames to catch up.
    due_ += interval_;
    if (due_ < now) due_ = now;
    return due_ - now;
}

}  // namespace henna
