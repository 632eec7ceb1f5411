// RoundTripTime: the round-trip date text "O" ("2024-01-01T00:00:00.0000000+00:00").
//
// Written always in UTC with seven fraction digits; read back strictly, so a hand-edited or
// damaged value is refused rather than guessed at.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace henna::sdk {

using UtcTime = std::chrono::system_clock::time_point;

/// `time` as "YYYY-MM-DDTHH:MM:SS.fffffff+00:00" (100 ns resolution, UTC).
[[nodiscard]] std::string FormatRoundTripTime(UtcTime time);

/// The years a stored time may fall in. The clock counts nanoseconds in 64 bits (1678 to 2262),
/// so a time outside would wrap, and the difference of two times within stays representable.
inline constexpr int kFirstStoredYear = 1970;
inline constexpr int kLastStoredYear = 2199;

/// Reads "YYYY-MM-DDTHH:MM:SS" with an optional fraction of 1 to 7 digits and an optional zone
/// ("Z" or "+HH:MM" / "-HH:MM", at most 14 hours); nothing else, not even spaces. A missing zone
/// counts as UTC. Empty for anything else, an impossible date (2023-02-30) or a year outside
/// kFirstStoredYear to kLastStoredYear included.
[[nodiscard]] std::optional<UtcTime> ParseRoundTripTime(std::string_view text);

}  // namespace henna::sdk
