// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace stochalon {
namespace {

using Limits = std::numeric_limits<Extended>;

// Thirty digits overflow both parsers: the 64-bit one keeps the first 19 digits,
// 1234567890123456789, and stops at character 20. The 32-bit one keeps 10 digits, 1234567890, and
// stops at character 11.
const std::string kThirtyDigits = "123456789012345678901234567890";
// Positions count bytes: the tests expect the error at the first of its two bytes, so "1" followed
// by it fails at position 2.
const std::string kUmlaut = "\xC3\xA4"; // "ä" in UTF-8

// `head`, then `count` times `repeated`, then `tail`: the long digit texts below.
std::string Repeated(std::string_view head, char repeated, std::size_t count, std::string_view tail = "") {
    std::string text(head);
    // Counts of several thousand build texts whose digits or exponents lie far beyond the range of
    // Extended.
    text.append(count, repeated);
    text.append(tail);
    return text;
}

// ---------------------------------------------------------------------------------------
// ParseInteger

template <typename T> struct ParseCase {
    std::string text;
    // The value read before the error. For the 32-bit parser this value has no sign, so "-12a"
    // gives 12.
    T value;
    // 0 when the whole text was read. Otherwise it is the 1-based position of the first character
    // that does not fit, which is one past the end when the text stops too early: "" gives 1 and
    // "-" gives 2.
    int errorPosition;
};

// Compares the whole Parsed result, value and position together, so a right value at a wrong
// position still fails. The quoted text in the message shows blanks that would otherwise be
// invisible.
template <typename T, std::size_t N>
void ExpectParses(Parsed<T> (*parse)(std::string_view), const ParseCase<T> (&cases)[N]) {
    for (const ParseCase<T>& c : cases)
        EXPECT_EQ(parse(c.text), (Parsed<T>{c.value, c.errorPosition})) << '"' << c.text << '"';
}

// The ends of both ranges, which must be reached exactly; each minimum's magnitude is one more
// than its maximum.
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Decimal digits may have leading zeros, leading blanks and one sign. "$", "0x" and "0X" mark
// hexadecimal, also after a sign. Hexadecimal digits form a 64-bit pattern, so sixteen F digits
// give -1, and leading zeros do not count toward the sixteen digits.
TEST(ParseInteger64, ReadsDecimalAndHexadecimalNumbers) {
    const ParseCase<std::int64_t> cases[] = {
        {"0", 0, 0},
        {"123", 123, 0},
        {"007", 7, 0},
        {"   42", 42, 0},
        {"+7", 7, 0},
        {"-7", -7, 0},
        {"$ff", 255, 0},
        {"0x1F", 31, 0},
        {"0X1f", 31, 0},
        {"-$10", -16, 0},
        {"+0x10", 16, 0},
        {"9223372036854775807", kMax64, 0},
        {"-9223372036854775808", kMin64, 0},
        // A hexadecimal number is a 64-bit pattern.
        {"$FFFFFFFFFFFFFFFF", -1, 0},
        {"$8000000000000000", kMin64, 0},
        {"$00000000000000000001", 1, 0},
    };
    ExpectParses(ParseInteger64, cases);
}

// Only blanks are skipped, so a tab fails at position 1. A bare "x" is no prefix here, unlike in
// the 32-bit parser. "9223372036854775808" keeps its first 18 digits, 922337203685477580, and
// reports the 19th. The 17 hexadecimal digits of "$10000000000000000" keep 16 and report position
// 18, counting the "$".
TEST(ParseInteger64, ReportsTheFirstCharacterThatDoesNotFitWithTheSignedValueBeforeIt) {
    const ParseCase<std::int64_t> cases[] = {
        {"", 0, 1},
        {"   ", 0, 4},
        {"-", 0, 2},
        {"  +", 0, 4},
        {"$", 0, 2},
        {"0x", 0, 3},
        {"-0x", 0, 4},
        {"x", 0, 1},
        {"x10", 0, 1},
        {"- 5", 0, 2},
        {"\t5", 0, 1},
        {"12a", 12, 3},
        {"-12a", -12, 4},
        {"12 ", 12, 3},
        {"1 2", 1, 2},
        {"1.5", 1, 2},
        {"1e3", 1, 2},
        {"$1g", 1, 3},
        {"-$1g", -1, 4},
        {"0x-5", 0, 3},
        {kUmlaut, 0, 1},
        {"1" + kUmlaut, 1, 2},
        {"--1", 0, 2},
        // Overflow: the digit that overflows, with the value before it.
        {"9223372036854775808", 922337203685477580, 19},
        {"-9223372036854775809", -922337203685477580, 20},
        {kThirtyDigits, 1234567890123456789, 20},
        {"$10000000000000000", 0x1000000000000000, 18},
    };
    ExpectParses(ParseInteger64, cases);
}

// Unlike the 64-bit parser, a bare "x" or "X" also marks hexadecimal here. Hexadecimal digits form
// a 32-bit pattern, so "$FFFFFFFF" is -1 and "$80000000" is the minimum.
TEST(ParseInteger32, ReadsSignedDecimalsAndUnsignedHexadecimalPatterns) {
    const ParseCase<std::int32_t> cases[] = {
        {"0", 0, 0},
        {"25", 25, 0},
        {"  +12", 12, 0},
        {"-12", -12, 0},
        {"2147483647", kMax32, 0},
        {"-2147483648", kMin32, 0},
        {"$FFFFFFFF", -1, 0},
        {"$7fffffff", kMax32, 0},
        {"$80000000", kMin32, 0},
        {"$000000001", 1, 0},
        {"x10", 16, 0},
        {"X10", 16, 0},
        {"0x10", 16, 0},
        {"0XfF", 255, 0},
        {"  $a", 10, 0},
    };
    ExpectParses(ParseInteger32, cases);
}

// "-2147483649" stops at character 11 with 214748364. A lone "x" counts as a prefix, so the
// missing digit is reported at position 2, where the 64-bit parser reports 1. "$FFFFFFFFF" keeps
// its first eight F digits, which make -1, and fails at the ninth, position 10.
TEST(ParseInteger32, ReportsTheFirstCharacterThatDoesNotFitWithTheValueWithoutItsSign) {
    const ParseCase<std::int32_t> cases[] = {
        {"", 0, 1},
        {"  ", 0, 3},
        {"-", 0, 2},
        {"x", 0, 2},
        {"$", 0, 2},
        {"0x", 0, 3},
        // A sign allows decimal digits only.
        {"-$10", 0, 2},
        {"+x1", 0, 2},
        {"-0x1", 0, 3},
        {"-12a", 12, 4},
        {"12 ", 12, 3},
        {"1e", 1, 2},
        {"1" + kUmlaut, 1, 2},
        {kUmlaut, 0, 1},
        {"2147483648", 214748364, 10},
        {"-2147483649", 214748364, 11},
        {kThirtyDigits, 1234567890, 11},
        // Nine significant hexadecimal digits do not fit.
        {"$123456789", 0x12345678, 10},
        {"$FFFFFFFFF", -1, 10},
        // 2^31 read before the error keeps its bits.
        {"-2147483648x", kMin32, 12},
    };
    ExpectParses(ParseInteger32, cases);
}

// ---------------------------------------------------------------------------------------
// ParseReal

TEST(ParseReal, ReadsDecimalTexts) {
    // Each of these is one exact division or product, so the result is the extended value
    // nearest the decimal text, the same as the compiler's literal.
    const ParseCase<Extended> cases[] = {
        {"0.5", 0.5L, 0},
        {"0.02", 0.02L, 0},
        {"0.16666666666666667", 0.16666666666666667L, 0},
        {"5.", 5, 0},
        {".5", 0.5L, 0},
        {".", 0, 0},
        {"  -1.5e3", -1500, 0},
        {"1E-5", 1e-5L, 0},
        {"+2.5e+2", 250, 0},
        {"007.50", 7.5L, 0},
        {"123456.789", 123456.789L, 0},
        {"1e27", 1e27L, 0},
        {"0e999999", 0, 0},
    };
    ExpectParses(ParseReal, cases);
    // EXPECT_EQ cannot tell -0 from 0, so the sign bit is checked on its own. A sign with no digit
    // at all, as in "-.", still gives negative zero.
    EXPECT_TRUE(std::signbit(ParseReal("-.").value));
    EXPECT_TRUE(std::signbit(ParseReal("-0").value));
}

// The reported value joins the mantissa digits read so far and ignores the decimal point and any
// exponent: "1.5e" gives 15, "12.5e+x" gives 125 and "1e5x" gives 1. An exponent marker needs
// digits, so "1e" fails one past its end. Only "." separates decimals; comma, hexadecimal, "inf"
// and "nan" all fail.
TEST(ParseReal, ReportsErrorsWithTheDigitsReadSoFarAsOneWholeNumber) {
    const ParseCase<Extended> cases[] = {
        {"", 0, 1},       {"   ", 0, 4},   {"-", 0, 2},           {"+", 0, 2},    {",", 0, 1},
        {"5,5", 5, 2},    {"0.5x", 5, 4},  {"-5x", 5, 3},         {"1e", 1, 3},   {"1e+", 1, 4},
        {"1e-x", 1, 4},   {"1.5e", 15, 5}, {"12.5e+x", 125, 7},   {"1e5x", 1, 4}, {"e5", 0, 1},
        {"-e5", 0, 2},    {"- 1", 0, 2},   {"1 ", 1, 2},          {" 1 2", 1, 3}, {"1..2", 1, 3},
        {"1.2.3", 12, 4}, {"--1", 0, 2},   {"$10", 0, 1},         {"0x10", 0, 2}, {"inf", 0, 1},
        {"nan", 0, 1},    {kUmlaut, 0, 1}, {"1" + kUmlaut, 1, 2}, {"\t1", 0, 1},
    };
    ExpectParses(ParseReal, cases);
}

TEST(ParseReal, ExtremeExponentsAndDigitCountsEndInInfinityOrZeroWithoutHanging) {
    // Each text must parse without error. The message is cut to 40 characters because some texts
    // are thousands of characters long.
    const auto parse = [](const std::string& text) {
        const Parsed<Extended> result = ParseReal(text);
        EXPECT_TRUE(result.ok()) << text.substr(0, 40);
        return result.value;
    };
    // Exponents far beyond the range give signed infinity or zero rather than an error, even a
    // 27-digit exponent that no 64-bit integer holds.
    EXPECT_EQ(parse("1e5000"), Limits::infinity());
    EXPECT_EQ(parse("-1e5000"), -Limits::infinity());
    EXPECT_EQ(parse("1e99999999999999999999999999"), Limits::infinity());
    EXPECT_EQ(parse("1e-5000"), 0);
    EXPECT_EQ(parse("1e-99999999999999999999999999"), 0);
    // Five thousand digits with no exponent overflow on their own, and five thousand zeros after
    // the point underflow.
    EXPECT_EQ(parse(Repeated("", '7', 5000)), Limits::infinity());
    EXPECT_EQ(parse(Repeated("0.", '0', 5000, "1")), 0);
    // Values near the ends of the range still come out right.
    const auto expectRelativelyClose = [](Extended actual, Extended expected, Extended tolerance) {
        EXPECT_LE(std::fabs(actual / expected - 1), tolerance) << static_cast<double>(actual);
    };
    expectRelativelyClose(parse("1e4000"), 1e4000L, 1e-18L);
    // 1e-4940 lies below the smallest normal value, about 3.36e-4932, yet must not come out as
    // zero.
    EXPECT_GT(parse("1e-4940"), 0); // subnormal
    // 10^-4960 alone is below even the subnormal range. This result, just above the normal
    // minimum, survives only if the 30 digits and the exponent are combined without first forming
    // that power.
    expectRelativelyClose(parse("123456789012345678901234567890e-4960"),
                          1.2345678901234567890123456789e-4931L, 1e-17L);
    // Thousands of digits with an exponent that brings them back: no overflow, no NaN. The
    // thousands of roundings while the digits are read leave far less than 10^-12.
    expectRelativelyClose(parse(Repeated("1", '0', 5000, "e-5000")), 1, 1e-12L);
    // A character after the digits makes the text an error, but the value read so far still
    // overflows to infinity.
    EXPECT_EQ(ParseReal(Repeated("", '7', 5000, "x")).value, Limits::infinity());
}

// ---------------------------------------------------------------------------------------
// FixedText

struct FixedCase {
    Extended x;
    // A minimum width: longer texts are not cut.
    int width;
    // Digits after the point; with 0, no point is written.
    int decimals;
    std::string text;
};

// The value is first rounded to 18 significant digits, then that digit string is rounded half away
// from zero at the last decimal. So 0.4999999999999999999L, whose 18 digits read
// 0.500000000000000000, gives "1". Ties at the 18th digit instead go to even, so
// 100000000000000000.5 keeps 100000000000000000.
TEST(FixedText, RoundsTo18DigitsThenHalfAwayFromZeroAtTheLastDecimal) {
    const FixedCase cases[] = {
        {1.0L / 6, 0, 17, "0.16666666666666667"},
        {0.02L, 0, 17, "0.02000000000000000"},
        {1.0L / 6, 0, 8, "0.16666667"},
        {99.5L, 3, 0, "100"},
        {0.99995L, 0, 4, "1.0000"},
        {0.99994999L, 0, 4, "0.9999"},
        // 0.12345L lies below 0.12345, but its 18 digits end in 5 followed by zeros.
        {0.12345L, 0, 4, "0.1235"},
        {0.1234567895L, 0, 9, "0.123456790"},
        // Below one half by 4 units in the last place, yet one half to 18 digits.
        {0.4999999999999999999L, 0, 0, "1"},
        {0.4999999999999999999e-9L, 0, 9, "0.000000001"},
        {1.0L / 3, 0, 9, "0.333333333"},
        {2.0L / 3, 0, 9, "0.666666667"},
        {1, 0, 4, "1.0000"},
        {0, 0, 4, "0.0000"},
        {0.5L, 0, 0, "1"},
        {0.49999L, 0, 0, "0"},
        {-2.5L, 0, 0, "-3"},
        {-0.00005L, 0, 4, "-0.0001"},
        {5e-10L, 0, 9, "0.000000001"},
        {4.9e-10L, 0, 9, "0.000000000"},
        {1e-10L, 0, 9, "0.000000000"},
        {1e-300L, 0, 4, "0.0000"},
        {Limits::denorm_min(), 0, 4, "0.0000"},
        {1e-300L, 0, 30, Repeated("0.", '0', 30)},
        {123.456L, 0, 1, "123.5"},
        // Places beyond the 18 significant digits are zeros.
        {1.0L / 3, 0, 25, Repeated("0.333333333333333333", '0', 7)},
        {0.1L, 0, 25, Repeated("0.1", '0', 24)},
        {123456789012345678901234.5L, 0, 2, "123456789012345679000000.00"},
        // Exact ties at the 18th digit go to the even digit, as the C library rounds.
        {100000000000000000.5L, 0, 1, "100000000000000000.0"},
        {100000000000000001.5L, 0, 1, "100000000000000002.0"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedText(c.x, c.width, c.decimals), c.text) << c.text;
}

// Negative zero, and negatives that round to zero, keep their "-". Width pads in front of the
// sign, as "  -5.00" shows.
TEST(FixedText, WritesTheSignWheneverTheSignBitIsSet) {
    const FixedCase cases[] = {
        {-0.0L, 0, 4, "-0.0000"}, {-0.00004L, 0, 4, "-0.0000"}, {-1e-300L, 0, 9, "-0.000000000"},
        {-0.0L, 0, 0, "-0"},      {-5, 7, 2, "  -5.00"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedText(c.x, c.width, c.decimals), c.text) << c.text;
}

// 12.5 gives " 13" because rounding is half away from zero. 123.456 at width 2 still gives all
// five characters of "123.5".
TEST(FixedText, WidthIsAMinimumWithLeadingBlanks) {
    // The progress percentages of the table run.
    const FixedCase cases[] = {
        {1, 3, 0, "  1"},          {25, 3, 0, " 25"},         {12.5L, 3, 0, " 13"},     {100, 3, 0, "100"},
        {100.0L / 3, 3, 0, " 33"}, {123.456L, 2, 1, "123.5"}, {0.5L, 8, 4, "  0.5000"}, {1234, 0, 0, "1234"},
    };
    for (const FixedCase& c : cases)
        EXPECT_EQ(FixedText(c.x, c.width, c.decimals), c.text) << c.text;
}

TEST(FixedText, HugeValuesShowTheir18DigitsFollowedByZeros) {
    // No exponent form: 1e4000 is written as all 4001 digits, the first 18 significant and the
    // rest zeros.
    const std::string huge = FixedText(1e4000L, 0, 0);
    EXPECT_EQ(huge, Repeated("1", '0', 4000));
    EXPECT_EQ(FixedText(-1e4000L, 0, 2), Repeated("-1", '0', 4000, ".00"));
    const std::string largest = FixedText(Limits::max(), 0, 0);
    // For the largest value, 18 digits and 4915 zeros make 4933 digits, about 1.19 · 10^4932.
    EXPECT_EQ(largest, Repeated("118973149535723177", '0', 4915));
}

// Width still pads "INF", decimals are ignored, and NaN is written without a sign.
TEST(FixedText, InfinityAndNaNHaveTexts) {
    EXPECT_EQ(FixedText(Limits::infinity(), 5, 2), "  INF");
    EXPECT_EQ(FixedText(-Limits::infinity(), 0, 4), "-INF");
    EXPECT_EQ(FixedText(Limits::quiet_NaN(), 0, 4), "NAN");
}

// The library printer's 18 digits of x > 0: x = 0.digits · 10^exponent.
struct LibraryDigits {
    // Eighteen digits without a point: 123.5 gives 123500000000000000.
    std::string digits;
    // The power of ten for a leading "0.", so 123.5 gives 3.
    int exponent;
};

LibraryDigits PrintedDigits(Extended x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17Le", x); // d.ddddddddddddddddde±n in the C locale
    // text[0] is the leading digit, and text + 2 skips the point to the 17 further digits. text +
    // 20 is the exponent's sign after the "e" at index 19. Adding 1 moves from the d.ddd form to
    // the 0.ddd form, so "1.235…e+02" gives exponent 3.
    return {text[0] + std::string(text + 2, 17), std::atoi(text + 20) + 1};
}

// Independent of the program's own digit generation: the printer's digits, rounded half
// away from zero as a digit string read as a whole number.
std::string ExpectedFixed(Extended x, int decimals) {
    const LibraryDigits printed = PrintedDigits(x);
    const int kept = printed.exponent + decimals; // 0 … 18 in the callers below
    // A kept value of 0 puts the cut just before the first printed digit, so only the rounding
    // digit can add a unit. At most 18 digits are parsed, which fits in 64 bits.
    std::uint64_t units = kept == 0 ? 0 : std::stoull(printed.digits.substr(0, kept));
    // Rounds half away from zero on the first dropped digit. With all 18 digits kept there is
    // nothing left to round, because the printer has already rounded.
    if (kept < 18 && printed.digits[kept] >= '5')
        ++units;
    std::string digits = std::to_string(units);
    const auto wanted = static_cast<std::size_t>(decimals) + 1;
    // Pads so that at least one digit stands before the point. For 0.0123 with 3 decimals,
    // exponent -1 keeps 2 digits, so units is 12, "0012" is the padded string, and the result is
    // "0.012".
    if (digits.size() < wanted)
        digits = std::string(wanted - digits.size(), '0') + digits;
    if (decimals == 0)
        return digits;
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    return digits.substr(0, point) + '.' + digits.substr(point);
}

// Random values over the whole range where the fast exact path works and beyond it, and
// exact ties at the 18th digit: whole numbers of 18 digits plus one half, and whole numbers
// of 19 digits ending in 5.
TEST(FixedText, AgreesWithTheCLibraryPrinterOnRandomValues) {
    // A fixed seed makes any failure repeatable.
    std::mt19937_64 random(20240611);
    // A 64-bit integer with its top bit set, scaled by 2^(e − 63), lies in [2^e, 2^(e+1)). Here
    // that spans about 2.8e-14 up to about 9.2e18.
    std::uniform_int_distribution<int> binaryExponent(-45, 62);
    std::uniform_int_distribution<std::uint64_t> eighteenDigits(100'000'000'000'000'000,
                                                                999'999'999'999'999'999);
    // With the upper bound 9·10^17, times 10 plus 5 stays below 2^63. This yields 19-digit
    // integers ending in 5 without overflow.
    std::uniform_int_distribution<std::uint64_t> nineteenDigits(100'000'000'000'000'000,
                                                                900'000'000'000'000'000);
    for (int i = 0; i < 200000; ++i) {
        Extended x = 0;
        switch (i % 4) {
        case 0:
            // Adding one half to an 18-digit integer puts an exact tie just after the 18th digit.
            x = static_cast<Extended>(eighteenDigits(random)) + 0.5L;
            break;
        case 1:
            x = static_cast<Extended>(nineteenDigits(random) * 10 + 5);
            break;
        default:
            x = std::ldexp(static_cast<Extended>(random() | (std::uint64_t{1} << 63)),
                           binaryExponent(random) - 63);
        }
        const int exponent = PrintedDigits(x).exponent;
        // All 18 digits shown, and a random place within them.
        for (int decimals : {18 - exponent, static_cast<int>(random() % 19) - exponent}) {
            if (decimals < 0)
                continue;
            // ASSERT ends the test at the first mismatch instead of reporting up to 400000 of
            // them.
            ASSERT_EQ(FixedText(x, 0, decimals), ExpectedFixed(x, decimals))
                << static_cast<double>(x) << " with " << decimals << " decimals";
        }
    }
}

// ---------------------------------------------------------------------------------------
// GeneralText

struct GeneralCase {
    Extended x;
    std::string text; // with "." as separator
};

// The plain form is used from 0.0001 up to below 10^15 and the E form outside it, judged after
// rounding; the exponent has no "+" and no leading zeros. Rounding to 18 digits comes first:
// 0.1234567890123454999999L becomes 0.123456789012345500, whose 16th digit 5 then rounds up to
// …346.
TEST(GeneralText, Writes15SignificantDigitsWithoutTrailingZeros) {
    const GeneralCase cases[] = {
        {0.00001234L, "1.234E-5"},
        {1e15L, "1E15"},
        {123456789012345.0L, "123456789012345"},
        {1234567890123456.0L, "1.23456789012346E15"},
        {0.0001L, "0.0001"},
        {0.00012345L, "0.00012345"},
        {0.5L, "0.5"},
        {1, "1"},
        {-1, "-1"},
        {10, "10"},
        {100.25L, "100.25"},
        {1e-5L, "1E-5"},
        {1e16L, "1E16"},
        {1.5e16L, "1.5E16"},
        {12345678.9L, "12345678.9"},
        {4.5433e-9L, "4.5433E-9"},
        {-4.5433e-9L, "-4.5433E-9"},
        {1.0L / 3, "0.333333333333333"},
        {2.0L / 3, "0.666666666666667"},
        {0.24609375L, "0.24609375"},
        {0.623046875L, "0.623046875"},
        {3628800, "3628800"},
        {252, "252"},
        {std::exp(-1.0L), "0.367879441171442"},
        {1e4000L, "1E4000"},
        {-1e-4000L, "-1E-4000"},
        // Half up at the 16th digit, after the 18-digit rounding.
        {0.1234567890123455L, "0.123456789012346"},
        {0.1234567890123454999999L, "0.123456789012346"},
        {0.123456789012345499L, "0.123456789012345"},
        // The carry adds a digit and may change the form.
        {999999999999999.5L, "1E15"},
        {0.000999999999999999999L, "0.001"},
        {0.0000999999999999999999L, "0.0001"},
    };
    for (const GeneralCase& c : cases)
        EXPECT_EQ(GeneralText(c.x, '.'), c.text) << c.text;
}

// The separator replaces the point in both forms; whole numbers and "1E15" have no point to
// replace.
TEST(GeneralText, UsesTheSeparatorItIsGiven) {
    EXPECT_EQ(GeneralText(0.00001234L, ','), "1,234E-5");
    EXPECT_EQ(GeneralText(0.5L, ','), "0,5");
    EXPECT_EQ(GeneralText(-1234.5L, ','), "-1234,5");
    EXPECT_EQ(GeneralText(1e15L, ','), "1E15");
    EXPECT_EQ(GeneralText(3628800, ','), "3628800");
}

// Zero and every subnormal value give "0", with no sign even when negative. The smallest normal
// value is written with all 15 digits in E form.
TEST(GeneralText, ZeroAndValuesBelowTheNormalRangeGiveZero) {
    // The largest subnormal value, the next one below the normal minimum.
    const Extended belowNormal = std::nextafter(Limits::min(), Extended{0});
    for (Extended x :
         {Extended{0}, -Extended{0}, Limits::denorm_min(), -Limits::denorm_min(), belowNormal, -belowNormal})
        EXPECT_EQ(GeneralText(x, '.'), "0") << static_cast<double>(x);
    EXPECT_EQ(GeneralText(Limits::min(), '.'), "3.36210314311209E-4932");
    EXPECT_EQ(GeneralText(-Limits::min(), ','), "-3,36210314311209E-4932");
    EXPECT_EQ(GeneralText(Limits::max(), '.'), "1.18973149535723E4932");
}

// Beside a comparison, a tail that is not 1 must not read as 1, nor one that is not 0 as 0.
TEST(ProbabilityText, NeverWritesOneOrZeroForWhatIsNeither) {
    // The first argument is the probability and the second its complement. A value away from both
    // ends is written plainly.
    EXPECT_EQ(ProbabilityText(0.25L, 0.75L, ','), "0,25");
    // Fifteen digits of this value would round to 1, so it is written as 1 minus its complement.
    EXPECT_EQ(ProbabilityText(1 - 7.88860905221012e-31L, 7.88860905221012e-31L, ','),
              "1 − 7,88860905221012E-31");
    // With a complement of 0, the gap to 1 is bounded by the smallest normal value instead of
    // writing 1.
    EXPECT_EQ(ProbabilityText(1, 0, '.'), "größer als 1 − 3.36210314311209E-4932");
    EXPECT_EQ(ProbabilityText(0.9999999999999999L, 1e-16L, '.'), "1 − 1E-16");
    EXPECT_EQ(ProbabilityText(0, 1, ','), "kleiner als 3,36210314311209E-4932");
    // GeneralText would write denorm_min as "0", so it gets the same bound as 0. 1e-300 is normal
    // and is written as it is.
    EXPECT_EQ(ProbabilityText(Limits::denorm_min(), 1, ','), "kleiner als 3,36210314311209E-4932");
    EXPECT_EQ(ProbabilityText(1e-300L, 1, ','), "1E-300");
}

TEST(GeneralText, InfinityAndNaNHaveTexts) {
    EXPECT_EQ(GeneralText(Limits::infinity(), '.'), "INF");
    EXPECT_EQ(GeneralText(-Limits::infinity(), '.'), "-INF");
    EXPECT_EQ(GeneralText(Limits::quiet_NaN(), '.'), "NAN");
}

} // namespace
} // namespace stochalon
