// FloatText: numbers as text and back, the one way the engine and the game write a float.
//
// Writing gives the shortest text that reads back as the same number ("0.1", "100", "1e+05",
// "-0"), exactly what the C++ library's std::to_chars writes. Reading takes a whole decimal
// number as std::from_chars reads one (no leading '+' or space). Where the library has these
// for floating point (the desktop) they are used; the browser's library lacks them and gets
// our portable code (PortableFloatText.h), which the tests hold to the library's answers.
//
//   FloatText(0.1f)        -> "0.1"
//   ParseFloat("512.5")    -> 512.5f
//   ParseFloat("1e40")     -> nothing (no float is that large)
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace henna {

/// The shortest text that reads back as `value` (std::to_chars' plain form).
[[nodiscard]] std::string FloatText(float value);
/// The shortest text that reads back as `value` (std::to_chars' plain form).
[[nodiscard]] std::string FloatText(double value);

/// The whole of `text` as a number (decimal, or inf, infinity, nan in any case, with an
/// optional leading '-'); nothing when it is something else or out of the float's range.
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
/// The whole of `text` as a number, as ParseFloat; nothing out of the double's range.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);

}  // namespace henna
