/*
 * Reads the system clock unless a start instant is pinned, in which case the current world's
 * realtime is added to that instant; the pin is one static optional, cleared by Unpin or a run
 * reset.
 */
#include "engine/services/Clock.h"

#include <optional>

#include "engine/services/Current.h"
#include "engine/services/RunReset.h"
#include "engine/services/Time.h"

namespace henna {
namespace {

std::optional<Clock::TimePoint>& PinnedStart() {
    static std::optional<Clock::TimePoint> start = [] {
        // Registered inside the static's initialiser, so it happens once and before any pin can be
        // stored.
        RegisterRunReset([] { PinnedStart().reset(); });
        return std::optional<Clock::TimePoint>{};
    }();
    return start;
}

}  // namespace

Clock::TimePoint Clock::UtcNow() {
    const auto& start = PinnedStart();
    if (!start) return std::chrono::system_clock::now();
    const TimeState* clocks = Current<TimeState>::Get();
    // With no current world, a pinned clock stands at its start.
    const double seconds = clocks ? clocks->realtime : 0.0;
    return *start + std::chrono::round<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(seconds));
}

void Clock::Pin(TimePoint start) {
    PinnedStart() = start;
}

void Clock::Unpin() {
    PinnedStart().reset();
}

bool Clock::pinned() {
    return PinnedStart().has_value();
}

}  // namespace henna
