// TimedWait: waits seconds of real or of scaled time, chosen when the wait is made, for the
// animators whose waits follow an "ignore the time scale" setting.
//
//   co_await TimedWait(nextScaleDelay, ignoreTime);
#pragma once

#include "engine/routines/Routine.h"

namespace henna::game {

struct TimedWait {
    double seconds = 0.0;
    bool realtime = false;  ///< true: runs on while the game is paused
    TimedWait(double s, bool real) : seconds(s), realtime(real) {}
    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        const Routine::promise_type& p = h.promise();
        h.promise().wait = realtime
                               ? WaitState{WaitKind::Realtime, RoutineRealNow(p) + seconds, {}}
                               : WaitState{WaitKind::Scaled, RoutineScaledNow(p) + seconds, {}};
    }
    void await_resume() const noexcept {}
};

}  // namespace henna::game
