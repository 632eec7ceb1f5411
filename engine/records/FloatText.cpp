/*
 * Chooses at compile time what stands behind the four public functions, the standard library's
 * to_chars and from_chars or the portable code, with the same signatures in both branches, so a
 * change to one needs its match in the other.
 */
#include "engine/records/FloatText.h"

#include <charconv>
#include <system_error>

#include "engine/records/PortableFloatText.h"

// The library's own conversions where it has them for floating point (it says so through
// __cpp_lib_to_chars); the browser's library does not.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define HENNA_LIBRARY_FLOAT_CHARS 1
#else
#define HENNA_LIBRARY_FLOAT_CHARS 0
#endif

namespace henna {
namespace {

#if HENNA_LIBRARY_FLOAT_CHARS
template <class T>
std::string LibraryText(T value) {
    // The longest shortest form is "-2.2250738585072014e-308": 24 characters.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the text's length has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> LibraryParse(std::string_view text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // from_chars succeeds on a numeric prefix, so "1.5x" gives 1.5 with stop at the x; comparing
    // stop with end rejects it. A value out of range, such as "1e40" for a float, comes back
    // through ec.
    if (text.empty() || ec != std::errc{} || stop != end) return std::nullopt;
    return value;
}
#endif

}  // namespace

#if HENNA_LIBRARY_FLOAT_CHARS
std::string FloatText(float value) {
    return LibraryText(value);
}
std::string FloatText(double value) {
    return LibraryText(value);
}
std::optional<float> ParseFloat(std::string_view text) {
    return LibraryParse<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return LibraryParse<double>(text);
}
#else
std::string FloatText(float value) {
    return portable::FloatText(value);
}
std::string FloatText(double value) {
    return portable::FloatText(value);
}
std::optional<float> ParseFloat(std::string_view text) {
    return portable::ParseFloat(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return portable::ParseDouble(text);
}
#endif

}  // namespace henna
