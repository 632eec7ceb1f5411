// AdPlatform: the clock and reset shared by the simulated ad networks.
//
// The networks never read the wall clock. The host advances them once per frame with
// AdClock::Tick; loads complete, shown ads end and notifications are delivered only there.
// That keeps a replay of the same inputs identical, frame for frame.
#pragma once

namespace henna::sdk {

/// The one clock both ad networks run on. Call from the host's main thread only.
class AdClock {
  public:
    /// Advances both networks by `seconds` (>= 0; negative or non-finite values only deliver).
    /// Order inside one tick: due loads and ad endings run first (earliest first, ties in the
    /// order they were scheduled), then every notification posted since the last tick is
    /// delivered in the order it was posted. Notifications posted while delivering go out at
    /// the next tick. With a network's `deliverOnWorkerThread` set, its notifications run on
    /// the SDK's worker thread and Tick blocks until they have all run; otherwise they run
    /// inside Tick on the calling thread. A Tick called from inside a handler is ignored.
    static void Tick(double seconds);
    /// Seconds advanced since start or the last ResetAll.
    [[nodiscard]] static double Now();
};

/// Returns both networks to their initial state: clock 0, default scripts, nothing loaded,
/// initialised or on screen, handlers and metadata cleared, queued notifications dropped.
/// Ad objects created before keep existing but act as destroyed.
void ResetAll();

}  // namespace henna::sdk
