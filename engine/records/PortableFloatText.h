// PortableFloatText: FloatText's conversions written without std::to_chars / std::from_chars
// for floating point, which the browser's C++ library does not have.
//
// The digits come from printf's exact "%.*e" conversion at growing precision, the first that
// reads back (strtod) as the same number, so they are the shortest; then the text is laid out
// as std::to_chars lays it out (plain or with an exponent, whichever is shorter). Slower than
// the library, and only used where there is no library version.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace henna::portable {

/// As FloatText(float).
[[nodiscard]] std::string FloatText(float value);
/// As FloatText(double).
[[nodiscard]] std::string FloatText(double value);
/// As ParseFloat.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
/// As ParseDouble.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

}  // namespace henna::portable
