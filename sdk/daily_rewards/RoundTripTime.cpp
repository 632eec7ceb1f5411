/*
 * Turns a clock time into fixed-width UTC text and reads such text back. Both directions work in
 * 100 ns ticks, so anything finer in the clock is dropped on writing. The reader moves one cursor
 * from left to right through two small helpers, which advance it only on success, and gives up at
 * the first mismatch. Date, time of day and year are checked once the whole text is consumed, and
 * only then is the time point built.
 */
#include "sdk/daily_rewards/RoundTripTime.h"

#include <cstdio>

namespace henna::sdk {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;  // 100 ns

// Reads exactly `count` digits at `pos`; false when any of them is not a digit.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
    if (pos + count > text.size()) return false;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

std::string FormatRoundTripTime(UtcTime time) {
    using namespace std::chrono;
    // Rounds down rather than towards zero, so a time before 1970 keeps a non-negative time of
    // day: 1 ns before the epoch becomes 23:59:59.9999999 of the day before.
    const auto ticks = floor<Ticks>(time.time_since_epoch());
    const auto day = floor<days>(ticks);
    const year_month_day date{sys_days{day}};
    const hh_mm_ss clock{ticks - day};
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld+00:00",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()),
                  static_cast<long long>(clock.subseconds().count()));
    return buffer;
}

std::optional<UtcTime> ParseRoundTripTime(std::string_view text) {
    using namespace std::chrono;
    std::size_t pos = 0;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, pos, 4, y) || !Expect(text, pos, '-') || !Digits(text, pos, 2, mo) ||
        !Expect(text, pos, '-') || !Digits(text, pos, 2, d) || !Expect(text, pos, 'T') ||
        !Digits(text, pos, 2, h) || !Expect(text, pos, ':') || !Digits(text, pos, 2, mi) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, s))
        return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int digits = 0;
        // An eighth digit stays unread, matches no zone and fails the end-of-text check below.
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
            fraction = fraction * 10 + (text[pos] - '0');
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;
        // Scales a short fraction up to ticks: ".5" reads as 5 and becomes 5000000, half a second.
        for (int i = digits; i < 7; ++i)
            fraction *= 10;
    }
    int offsetMinutes = 0;
    if (pos < text.size() && text[pos] == 'Z') {
        ++pos;
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int oh = 0, om = 0;
        if (!Digits(text, pos, 2, oh) || !Expect(text, pos, ':') || !Digits(text, pos, 2, om))
            return std::nullopt;
        // Minutes need their own limit, since "+00:75" would pass the total; "+14:00" is accepted,
        // "+14:01" is not.
        if (om > 59 || oh * 60 + om > 14 * 60) return std::nullopt;
        offsetMinutes = sign * (oh * 60 + om);
    }
    if (pos != text.size()) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(mo)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    // Checked before the conversion, which would wrap past the clock's range.
    if (y < kFirstStoredYear || y > kLastStoredYear) return std::nullopt;
    const auto local = sys_days{date} + hours{h} + minutes{mi} + seconds{s} + Ticks{fraction};
    // Local time is ahead of UTC by the offset, so it is subtracted: 02:00 at +02:00 gives 00:00
    // UTC.
    return time_point_cast<system_clock::duration>(local - minutes{offsetMinutes});
}

}  // namespace henna::sdk
