#include "engine/records/PortableFloatText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace henna::portable {
namespace {

/// A positive number as significant digits and the power of ten of the first one:
/// {"125", 1} is 12.5.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

float ReadBack(const char* text, float) {
    return std::strtof(text, nullptr);
}
double ReadBack(const char* text, double) {
    return std::strtod(text, nullptr);
}

std::string ScientificText(const Decimal& d) {
    std::string text(1, d.digits[0]);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    return text + "e" + std::to_string(d.exponent);
}

template <class T>
bool ReadsBackAs(const Decimal& d, T value) {
    return ReadBack(ScientificText(d).c_str(), T{}) == value;
}

/// Parses printf's "%e" form of a positive number: "d[.ddd]e[+-]XX".
Decimal FromPrintf(const char* text) {
    Decimal d;
    const char* p = text;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p != '.') d.digits.push_back(*p);
    }
    d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return d;
}

/// One unit more or less in the last digit, with the carry or borrow carried through.
Decimal Step(Decimal d, int delta) {
    std::string& s = d.digits;
    if (delta > 0) {
        std::size_t i = s.size();
        while (i > 0 && s[i - 1] == '9')
            s[--i] = '0';
        if (i == 0) {
            // 9.99 -> 10.0: one more digit in front, one power of ten up.
            s.insert(s.begin(), '1');
            s.pop_back();
            ++d.exponent;
        } else {
            ++s[i - 1];
        }
    } else {
        std::size_t i = s.size();
        while (i > 0 && s[i - 1] == '0')
            s[--i] = '9';
        if (i > 0) --s[i - 1];
        if (s[0] == '0') {
            // 1.00 -> 0.999: the leading zero goes, one power of ten down.
            s.erase(s.begin());
            if (s.empty()) s = "0";
            --d.exponent;
        }
    }
    return d;
}

void DropTrailingZeros(Decimal& d) {
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

/// The fewest digits that read back as `value` (positive, finite), and of those the nearest.
template <class T>
Decimal ShortestDigits(T value) {
    constexpr int kMaxDigits = std::numeric_limits<T>::max_digits10;
    Decimal nearest;
    for (int digits = 1; digits <= kMaxDigits; ++digits) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
        nearest = FromPrintf(buffer);
        // printf rounds to the nearest text of this many digits; where the number's range of
        // texts that read back as it is lopsided (just above a power of two) the text one
        // unit away on the other side may read back when the nearest does not.
        Decimal found = nearest;
        bool reads = ReadsBackAs(found, value);
        for (int delta : {-1, 1}) {
            if (reads) break;
            found = Step(nearest, delta);
            reads = ReadsBackAs(found, value);
        }
        if (reads) {
            DropTrailingZeros(found);
            return found;
        }
    }
    DropTrailingZeros(nearest);
    return nearest;
}

template <class T>
std::string Layout(T value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    const T magnitude = std::fabs(value);
    const Decimal d = ShortestDigits(magnitude);
    const int n = static_cast<int>(d.digits.size());
    const int e = d.exponent;

    // Plain or with an exponent, whichever is shorter; plain when they tie.
    const int exponentDigits = std::max(2, static_cast<int>(std::to_string(std::abs(e)).size()));
    const int scientificLength = n + (n > 1 ? 1 : 0) + 2 + exponentDigits;
    const int plainLength = e >= n - 1 ? e + 1 : (e >= 0 ? n + 1 : n + 1 - e);
    if (plainLength <= scientificLength) {
        if (e >= n - 1) {
            // A whole number: written with all its digits, as the library writes it (exact,
            // not the shortest digits padded with zeros).
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(magnitude));
            return sign + buffer;
        }
        if (e >= 0) return sign + d.digits.substr(0, e + 1) + "." + d.digits.substr(e + 1);
        return sign + "0." + std::string(-e - 1, '0') + d.digits;
    }
    std::string text = sign + d.digits.substr(0, 1);
    if (n > 1) text += "." + d.digits.substr(1);
    const std::string power = std::to_string(std::abs(e));
    text += e < 0 ? "e-" : "e+";
    text += std::string(exponentDigits - power.size(), '0') + power;
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool SameLetters(std::string_view text, std::string_view lower) {
    return text.size() == lower.size() &&
           std::equal(text.begin(), text.end(), lower.begin(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a + 32 : a) == b; });
}

/// Where the text is a number std::from_chars would read whole: its kind.
enum class Shape { Invalid, Decimal, ZeroDecimal, Infinity, NotANumber };

Shape ShapeOf(std::string_view text) {
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    if (SameLetters(rest, "inf") || SameLetters(rest, "infinity")) return Shape::Infinity;
    if (rest.size() >= 3 && SameLetters(rest.substr(0, 3), "nan")) {
        std::string_view payload = rest.substr(3);
        if (payload.empty()) return Shape::NotANumber;
        if (payload.front() != '(' || payload.back() != ')' || payload.size() < 2)
            return Shape::Invalid;
        for (char c : payload.substr(1, payload.size() - 2)) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            if (!letter && !IsDigit(c) && c != '_') return Shape::Invalid;
        }
        return Shape::NotANumber;
    }
    std::size_t i = 0;
    bool anyDigit = false, anyNonZero = false;
    while (i < rest.size() && IsDigit(rest[i])) {
        anyDigit = true;
        anyNonZero = anyNonZero || rest[i] != '0';
        ++i;
    }
    if (i < rest.size() && rest[i] == '.') {
        ++i;
        while (i < rest.size() && IsDigit(rest[i])) {
            anyDigit = true;
            anyNonZero = anyNonZero || rest[i] != '0';
            ++i;
        }
    }
    if (!anyDigit) return Shape::Invalid;
    if (i < rest.size() && (rest[i] == 'e' || rest[i] == 'E')) {
        ++i;
        if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) ++i;
        const std::size_t exponentStart = i;
        while (i < rest.size() && IsDigit(rest[i]))
            ++i;
        if (i == exponentStart) return Shape::Invalid;
    }
    if (i != rest.size()) return Shape::Invalid;
    return anyNonZero ? Shape::Decimal : Shape::ZeroDecimal;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const Shape shape = ShapeOf(text);
    if (shape == Shape::Invalid) return std::nullopt;
    // strtod reads in the "C" locale's form here: the game never changes the locale.
    const std::string copy(text);
    const T value = ReadBack(copy.c_str(), T{});
    // Out of range as the library counts it: too large for the type, or so small it is zero.
    if (shape == Shape::Decimal && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

}  // namespace

std::string FloatText(float value) {
    return Layout(value);
}

std::string FloatText(double value) {
    return Layout(value);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace henna::portable
