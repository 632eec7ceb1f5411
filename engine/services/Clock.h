// Clock: the date and time of day, for game rules that need them (daily rewards).
//
// Normally the system's clock. A pinned clock starts at a fixed instant and runs with the
// current world's real frame time instead, so headless runs, recordings and replays never
// depend on when they were started. Pinning lasts until the end of the run.
#pragma once

#include <chrono>

namespace henna {

class Clock {
  public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Where a pinned clock starts unless told otherwise: 2024-01-01 00:00:00 UTC.
    static constexpr TimePoint kPinnedStart{std::chrono::seconds{1704067200}};

    /// The current date and time (UTC).
    [[nodiscard]] static TimePoint UtcNow();
    /// From now on UtcNow() is `start` plus the current world's real seconds since start.
    static void Pin(TimePoint start = kPinnedStart);
    /// Back to the system's clock.
    static void Unpin();
    [[nodiscard]] static bool pinned();
};

}  // namespace henna
