// Numbers are written the same in the desktop and the browser build: the browser's portable
// conversions must give the desktop library's std::to_chars text, character for character, and
// read numbers as its std::from_chars does.
#include "engine/records/FloatText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/records/PortableFloatText.h"

namespace henna {
namespace {

#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
// Defined only where the standard library converts floating-point numbers and not just integers.
// Elsewhere the two library helpers below are not compiled and the comparisons built on them drop
// out.
#define HENNA_TEST_LIBRARY_FLOAT_CHARS 1

template <class T>
std::string LibraryText(T value) {
    // Without a precision std::to_chars picks the shorter of the plain and exponent forms, so 64
    // characters are plenty: a double needs at most 24, as in -1.7976931348623157e+308. It writes
    // no terminating zero, which is why the string is cut at result.ptr.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

template <class T>
std::optional<T> LibraryParse(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, ec] = std::from_chars(text.data(), end, value);
    // std::from_chars stops at the first character it cannot use, so "12abc" yields 12 with stop
    // short of end. Demanding that stop reaches end turns this into a refusal, as the error code
    // does for a value out of range.
    if (text.empty() || ec != std::errc{} || stop != end) return std::nullopt;
    return value;
}
#endif

// Comparing texts instead of values lets NaN and -0 be checked like other numbers. Without the
// library conversions this succeeds without comparing, so a test that relies on it has to skip
// itself first.
template <class T>
testing::AssertionResult SameTextAsLibrary(T value) {
#ifdef HENNA_TEST_LIBRARY_FLOAT_CHARS
    const std::string expected = LibraryText(value);
    const std::string portableText = portable::FloatText(value);
    if (portableText != expected || FloatText(value) != expected)
        return testing::AssertionFailure()
               << "portable '" << portableText << "', library '" << expected << "'";
#else
    (void)value;
#endif
    return testing::AssertionSuccess();
}

// Copying the bytes keeps within the aliasing rules, so each 32-bit pattern, infinities and NaNs
// included, can be turned into a float.
float FloatFromBits(std::uint32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

double DoubleFromBits(std::uint64_t bits) {
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

TEST(FloatText, WritesTheShortestFormThatReadsBack) {
    struct Case {
        float value;
        const char* text;
    };
    // The shorter form wins: 0.0001 has 6 characters against 5 for 1e-04, and 100000 has 6 against
    // 5 for 1e+05, while 123456 stays plain against the 11 of 1.23456e+05. The texts are spelled
    // out here, so they are checked even where the library has nothing to compare with.
    const Case cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {-270.0f, "-270"},
        {512.5f, "512.5"},
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {0.001f, "0.001"},  // as long as 1e-03: the plain form wins a tie
        {1e-4f, "1e-04"},
        {100000.0f, "1e+05"},
        {123456.0f, "123456"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"},  // the smallest float
        {std::numeric_limits<float>::infinity(), "inf"},
        {-std::numeric_limits<float>::infinity(), "-inf"},
        {std::numeric_limits<float>::quiet_NaN(), "nan"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatText(c.value), c.text);
        EXPECT_EQ(portable::FloatText(c.value), c.text);
    }
    struct DoubleCase {
        double value;
        const char* text;
    };
    // The last value takes 21 characters plain and 22 as 1.2345678901234568e+20, so it is written
    // plain, with the exact digits of the stored double.
    const DoubleCase doubles[] = {
        {2.5, "2.5"},
        {10.0, "10"},
        {1e22, "1e+22"},
        {5e-324, "5e-324"},
        {1.7976931348623157e308, "1.7976931348623157e+308"},
        // A whole number written plain has all its digits, not the shortest ones padded.
        {123456789012345680000.0, "123456789012345683968"},
    };
    for (const auto& c : doubles) {
        EXPECT_EQ(FloatText(c.value), c.text);
        EXPECT_EQ(portable::FloatText(c.value), c.text);
    }
}

TEST(FloatText, PortableTextIsTheLibrarysForManyFloats) {
#ifndef HENNA_TEST_LIBRARY_FLOAT_CHARS
    // SameTextAsLibrary would pass here without comparing, so the test reports itself skipped
    // instead of passed.
    GTEST_SKIP() << "this library has no floating-point std::to_chars to compare with";
#endif
    // Whole numbers and the halves, quarters and tenths scene points and timings are made of.
    for (int i = -4000; i <= 4000; ++i) {
        ASSERT_TRUE(SameTextAsLibrary(static_cast<float>(i)));
        // Quarters are exact in binary and most tenths are not, so the tenths make the conversion
        // find the shortest text that still reads back. The last line repeats them as doubles,
        // whose nearest values differ from the floats.
        ASSERT_TRUE(SameTextAsLibrary(i / 4.0f));
        ASSERT_TRUE(SameTextAsLibrary(i / 10.0f));
        ASSERT_TRUE(SameTextAsLibrary(i / 10.0));
    }
    // Every power of two: where the texts that read back lie lopsided about the number.
    for (int e = -149; e <= 127; ++e)
        ASSERT_TRUE(SameTextAsLibrary(std::ldexp(1.0f, e)));
    // From the smallest subnormal double, 2^-1074, to the largest power of two a double holds.
    for (int e = -1074; e <= 1023; ++e)
        ASSERT_TRUE(SameTextAsLibrary(std::ldexp(1.0, e)));
    // Powers of ten and their neighbours: where the plain and the exponent form trade places.
    for (int e = -45; e <= 38; ++e) {
        const float p = std::pow(10.0f, static_cast<float>(e));
        ASSERT_TRUE(SameTextAsLibrary(p));
        ASSERT_TRUE(SameTextAsLibrary(std::nextafter(p, 0.0f)));
        ASSERT_TRUE(SameTextAsLibrary(std::nextafter(p, std::numeric_limits<float>::infinity())));
    }
    for (int e = -323; e <= 308; ++e)
        ASSERT_TRUE(SameTextAsLibrary(std::pow(10.0, e)));
    // Any bits at all: tiny and huge exponents, subnormals, infinities and NaNs.
    std::mt19937_64 random(20240101);
    // The generator has a fixed seed, so a failure comes back on the next run. The cast keeps the
    // low 32 of its 64 bits.
    for (int i = 0; i < 100000; ++i)
        ASSERT_TRUE(SameTextAsLibrary(FloatFromBits(static_cast<std::uint32_t>(random()))));
    for (int i = 0; i < 30000; ++i)
        ASSERT_TRUE(SameTextAsLibrary(DoubleFromBits(random())));
}

TEST(FloatText, ReadsTheWholeTextAsTheLibraryDoes) {
    // 3.4028235e38 still rounds to the largest float, while 3.4028236e38 lies past the rounding
    // limit and overflows. 7.1e-46 is just over half the smallest float, so it rounds up to it. As
    // doubles all three are ordinary numbers.
    const std::vector<std::string> texts = {
        "0",    "-0",           "270",          "512.5",  "-12.25", "1e5",   "1E+05",     "2.5e-3",
        "1.",   ".5",           "-.5",          "0.1",    "1e-40",  "1e-45", "7.1e-46",   "1e-50",
        "1e40", "3.4028235e38", "3.4028236e38", "1e-400", "1e400",  "inf",   "-Infinity", "INF",
        "nan",  "-nan",         "nan(123)",     "",       "-",      ".",     "+1",        " 1",
        "1 ",   "1e",           "1e+",          "0x10",   "1.5.2",  "12abc", "infin",     "nan(",
        "e5",   "--1",          "1,5",
    };
    for (const std::string& text : texts) {
        const auto f = portable::ParseFloat(text);
        const auto d = portable::ParseDouble(text);
#ifdef HENNA_TEST_LIBRARY_FLOAT_CHARS
        const auto libraryFloat = LibraryParse<float>(text);
        const auto libraryDouble = LibraryParse<double>(text);
        ASSERT_EQ(f.has_value(), libraryFloat.has_value()) << "'" << text << "' as a float";
        ASSERT_EQ(d.has_value(), libraryDouble.has_value()) << "'" << text << "' as a double";
        // NaN is unequal even to itself, so for it only the acceptance above is compared. The sign
        // is checked apart because -0 == 0 holds.
        if (f && !std::isnan(*f)) {
            EXPECT_EQ(*f, *libraryFloat) << text;
            EXPECT_EQ(std::signbit(*f), std::signbit(*libraryFloat)) << text;
        }
        if (d && !std::isnan(*d)) {
            EXPECT_EQ(*d, *libraryDouble) << text;
        }
#endif
        EXPECT_EQ(ParseFloat(text).has_value(), f.has_value()) << text;
    }
    EXPECT_EQ(ParseFloat("512.5"), 512.5f);
    EXPECT_FALSE(ParseFloat("1e40"));
    EXPECT_FALSE(ParseFloat("+1"));
}

TEST(FloatText, EveryWrittenFloatReadsBackAsItself) {
    std::mt19937 random(7);
    for (int i = 0; i < 50000; ++i) {
        const float f = FloatFromBits(random());
        // Infinities and NaNs are left out: a NaN's text does not carry all its bits, so the byte
        // comparison below could not hold for it.
        if (!std::isfinite(f)) continue;
        const auto back = portable::ParseFloat(portable::FloatText(f));
        ASSERT_TRUE(back) << portable::FloatText(f);
        ASSERT_EQ(std::memcmp(&*back, &f, sizeof f), 0) << portable::FloatText(f);
    }
}

}  // namespace
}  // namespace henna
