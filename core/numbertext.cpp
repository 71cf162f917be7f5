// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace stochalon {
namespace {

// ---------------------------------------------------------------------------------------
// Reading

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Value of a digit in base 10 or 16, or -1 for any other character (bytes of UTF-8
// sequences included: they are negative or above 'f' and never digits).
int DigitValue(char c, unsigned base) {
    if (IsDigit(c))
        return c - '0';
    if (base == 16) {
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
    }
    return -1;
}

// Only the space character counts as a leading blank; tabs and other white space are errors.
std::size_t SkipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

// The 1-based position of text[index]; index == length gives length + 1, the position
// for a text that ends too early.
int PositionOf(std::size_t index) {
    return static_cast<int>(std::min<std::size_t>(index, INT_MAX - 1) + 1);
}

bool IsSign(std::string_view text, std::size_t i) {
    return i < text.size() && (text[i] == '+' || text[i] == '-');
}

// Length of a hexadecimal prefix at text[i]: "$", "0x", "0X", and with `bareX` also "x"
// and "X"; 0 when there is none.
std::size_t HexPrefixLength(std::string_view text, std::size_t i, bool bareX) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with('$'))
        return 1;
    if (rest.starts_with("0x") || rest.starts_with("0X"))
        return 2;
    if (bareX && (rest.starts_with('x') || rest.starts_with('X')))
        return 1;
    return 0;
}

struct DigitRun {
    std::uint64_t value = 0;
    std::size_t end = 0; // index of the first character not taken
};

// Reads digits from text[start] on while the number stays at most `limit`; a digit that
// would take it past the limit ends the run like any other character that does not fit.
DigitRun ReadDigits(std::string_view text, std::size_t start, unsigned base, std::uint64_t limit) {
    DigitRun run{0, start};
    for (; run.end < text.size(); ++run.end) {
        const int digit = DigitValue(text[run.end], base);
        if (digit < 0 || run.value > (limit - static_cast<unsigned>(digit)) / base)
            break;
        run.value = run.value * base + static_cast<unsigned>(digit);
    }
    return run;
}

// 0 when the digits from `start` on fill the rest of the text, else the error position.
int IntegerErrorPosition(std::string_view text, std::size_t start, const DigitRun& run) {
    if (run.end == text.size() && run.end > start)
        return 0;
    return PositionOf(run.end);
}

// Exact powers of ten: 10^27 = 2^27 · 5^27 is the last whose odd part fits 64 bits.
constexpr int kExactPowers = 28;
constexpr std::array<Extended, kExactPowers> kPowersOfTen = [] {
    std::array<Extended, kExactPowers> powers{};
    Extended power = 1;
    for (Extended& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

Extended PowerOfTen(std::int64_t n) {
    if (n < kExactPowers)
        return kPowersOfTen[static_cast<std::size_t>(n)];
    return std::pow(10.0L, static_cast<Extended>(n));
}

// A digit sequence read as one whole number: value · 10^droppedDigits. Once the value is
// this large, further digits cannot change it any more; they are only counted, so that a
// text of thousands of digits neither overflows while it is read nor turns 0 · inf into NaN.
constexpr Extended kAccumulationLimit = 1e4900L;

struct WholeNumber {
    Extended value = 0;
    std::int64_t droppedDigits = 0;

    void Append(int digit) {
        if (value < kAccumulationLimit)
            value = value * 10 + digit;
        else
            ++droppedDigits;
    }
};

// Reads decimal digits into `number`; returns the index after the last one.
std::size_t AccumulateDigits(std::string_view text, std::size_t i, WholeNumber& number) {
    for (; i < text.size() && IsDigit(text[i]); ++i)
        number.Append(text[i] - '0');
    return i;
}

// value · 10^exponent for a whole number value >= 1 (or 0). Beyond ±20000 every such
// product is 0 or inf, so the exponent is clamped there; divisors stay finite by dividing
// in steps, so that a large value with a very negative exponent still gives its quotient.
Extended ScaleByPowerOfTen(Extended value, std::int64_t exponent) {
    constexpr std::int64_t kExponentLimit = 20000;
    constexpr std::int64_t kLargestStep = 4900;
    if (value == 0)
        return value;
    exponent = std::clamp(exponent, -kExponentLimit, kExponentLimit);
    if (exponent >= 0)
        return value * PowerOfTen(exponent);
    for (; exponent < -kLargestStep; exponent += kLargestStep)
        value /= PowerOfTen(kLargestStep);
    return value / PowerOfTen(-exponent);
}

Extended ValueOf(const WholeNumber& number) {
    return ScaleByPowerOfTen(number.value, number.droppedDigits);
}

// ---------------------------------------------------------------------------------------
// Writing

// GCC and Clang provide it on every 64-bit target; __extension__ keeps -Wpedantic quiet.
__extension__ typedef unsigned __int128 Uint128;

constexpr std::uint64_t kTen17 = 100'000'000'000'000'000;
constexpr std::uint64_t kTen18 = 10 * kTen17;

constexpr std::array<std::uint64_t, 28> kPowersOfFive = [] {
    std::array<std::uint64_t, 28> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 5;
    }
    return powers;
}();

std::uint64_t WholePowerOfTen(int n) {
    std::uint64_t power = 1;
    while (n-- > 0)
        power *= 10;
    return power;
}

// A positive value rounded to 18 significant digits: digits · 10^(exponent - 18) with
// digits in [10^17, 10^18), that is 0.d1…d18 · 10^exponent. Zero has digits 0.
struct Decimal18 {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// floor(e · log10 2), exact at least for 0 <= e <= 1650. It only picks the first scale to
// try: the checks after it catch an estimate that is off and fall back to the printer.
int FloorLog10OfPowerOfTwo(int e) {
    return (e * 78913) >> 18;
}

// The fast exact path. With magnitude = m · 2^(e-64) (m the 64-bit significand),
// magnitude · 10^s = m · 5^s / 2^(64-e-s): for 0 <= s <= 27 the product fits 128 bits and
// the division is a shift, so the quotient and the remainder are exact and the rounding
// to nearest (ties to even, as the library printer does) is exact too. This covers
// 1e-10 … 1e18, every table cell that is not negligible. Returns nothing outside.
std::optional<Decimal18> ExactDecimal18(Extended magnitude) {
    int e = 0;
    const Extended fraction = std::frexp(magnitude, &e); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    // magnitude < 2^e, so this s leaves magnitude · 10^s below 10^18; if the product is
    // below 10^17, s + 1 brings it into [10^17, 10^18).
    int s = 17 - FloorLog10OfPowerOfTwo(e);
    for (int attempt = 0; attempt < 2; ++attempt, ++s) {
        const int shift = 64 - e - s;
        if (s < 0 || s >= static_cast<int>(kPowersOfFive.size()) || shift < 1 || shift > 127)
            return std::nullopt;
        const Uint128 product = Uint128{significand} * kPowersOfFive[static_cast<std::size_t>(s)];
        const Uint128 whole = product >> shift;
        if (whole >= kTen18)
            return std::nullopt;
        if (whole < kTen17)
            continue;
        const Uint128 remainder = product & ((Uint128{1} << shift) - 1);
        const Uint128 half = Uint128{1} << (shift - 1);
        const bool up = remainder > half || (remainder == half && (whole & 1) != 0);
        Decimal18 result{static_cast<std::uint64_t>(whole) + up, 18 - s};
        if (result.digits == kTen18)
            result = {kTen17, result.exponent + 1};
        return result;
    }
    return std::nullopt;
}

// The general path: the C library prints every long double exactly rounded. Only the
// digits and the exponent are read, so the locale's decimal point does not matter.
Decimal18 PrintedDecimal18(Extended magnitude) {
    char text[64];
    const int length = std::snprintf(text, sizeof text, "%.17Le", magnitude);
    Decimal18 result;
    int i = 0;
    for (int taken = 0; taken < 18 && i < length; ++i) {
        if (IsDigit(text[i])) {
            result.digits = result.digits * 10 + static_cast<unsigned>(text[i] - '0');
            ++taken;
        }
    }
    while (i < length && text[i] != 'e')
        ++i;
    result.exponent = std::atoi(text + i + 1) + 1;
    return result;
}

// Where the significand fits 64 bits (the x87 format and plain doubles) the exact
// integer path serves the common range.
constexpr bool kSignificandFits64Bits = std::numeric_limits<Extended>::digits <= 64;

Decimal18 ToDecimal18(Extended magnitude) {
    if (magnitude == 0)
        return {};
    if constexpr (kSignificandFits64Bits) {
        if (const std::optional<Decimal18> exact = ExactDecimal18(magnitude))
            return *exact;
    }
    return PrintedDecimal18(magnitude);
}

// Infinity and NaN never come from a finished computation (those raise a fault), but a
// text must exist for them.
std::string NonFiniteText(Extended x) {
    if (std::isnan(x))
        return "NAN";
    return std::signbit(x) ? "-INF" : "INF";
}

std::string PaddedLeft(std::string text, int width) {
    if (std::cmp_less(text.size(), width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

// |x| in units of the last requested decimal: `units` followed by `trailingZeros` zeros.
struct FixedDigits {
    std::uint64_t units = 0;
    std::int64_t trailingZeros = 0;
};

// Below 0.4 · 10^-decimals a value is 0 at that many decimals however its 18 digits fall;
// this keeps the tiny probabilities of large tables off the slow general path.
bool IsNegligible(Extended magnitude, int decimals) {
    return decimals < kExactPowers && magnitude < 0.4L / kPowersOfTen[static_cast<std::size_t>(decimals)];
}

FixedDigits RoundToDecimals(Extended magnitude, int decimals) {
    if (IsNegligible(magnitude, decimals))
        return {};
    const Decimal18 decimal = ToDecimal18(magnitude);
    if (decimal.digits == 0)
        return {};
    // How many places the 18th significant digit lies above the last requested one.
    const std::int64_t excess = std::int64_t{decimal.exponent} - 18 + decimals;
    if (excess >= 0)
        return {decimal.digits, excess};
    if (excess < -18)
        return {};
    const std::uint64_t unit = WholePowerOfTen(static_cast<int>(-excess));
    return {(decimal.digits + unit / 2) / unit, 0}; // half away from zero on the magnitude
}

std::string LayOutFixed(bool negative, const FixedDigits& rounded, int width, int decimals) {
    char units[24];
    const std::ptrdiff_t unitLength = std::to_chars(units, units + sizeof units, rounded.units).ptr - units;
    const std::int64_t significant = rounded.units == 0 ? 1 : unitLength + rounded.trailingZeros;
    const std::int64_t digitCount = std::max<std::int64_t>(significant, std::int64_t{decimals} + 1);
    const std::int64_t length = digitCount + (negative ? 1 : 0) + (decimals > 0 ? 1 : 0);
    const std::int64_t padding = std::max<std::int64_t>(width - length, 0);

    std::string text(static_cast<std::size_t>(padding + length), ' ');
    auto out = text.begin() + padding;
    if (negative)
        *out++ = '-';
    const std::int64_t leadingZeros = digitCount - significant;
    const std::int64_t pointBefore = digitCount - decimals;
    for (std::int64_t i = 0; i < digitCount; ++i) {
        if (i == pointBefore)
            *out++ = '.';
        const std::int64_t j = i - leadingZeros;
        *out++ = j >= 0 && j < unitLength ? units[j] : '0';
    }
    return text;
}

} // namespace

Parsed<std::int64_t> ParseInteger64(std::string_view text) {
    std::size_t i = SkipBlanks(text);
    const bool negative = IsSign(text, i) && text[i] == '-';
    if (IsSign(text, i))
        ++i;
    const std::size_t prefix = HexPrefixLength(text, i, false);
    i += prefix;
    const unsigned base = prefix > 0 ? 16 : 10;
    // A hexadecimal number is a 64-bit pattern; a decimal one must fit the signed range.
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t limit =
        base == 16 ? std::numeric_limits<std::uint64_t>::max() : kMaxPositive + (negative ? 1 : 0);
    const DigitRun run = ReadDigits(text, i, base, limit);
    // Two's complement negation in unsigned arithmetic, so that -2^63 needs no special case.
    const std::uint64_t pattern = negative ? 0 - run.value : run.value;
    return {static_cast<std::int64_t>(pattern), IntegerErrorPosition(text, i, run)};
}

Parsed<std::int32_t> ParseInteger32(std::string_view text) {
    std::size_t i = SkipBlanks(text);
    const bool hasSign = IsSign(text, i);
    const bool negative = hasSign && text[i] == '-';
    std::size_t prefix = 0;
    if (hasSign)
        ++i;
    else
        prefix = HexPrefixLength(text, i, true);
    i += prefix;
    const unsigned base = prefix > 0 ? 16 : 10;
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int32_t>::max();
    const std::uint64_t limit =
        base == 16 ? std::numeric_limits<std::uint32_t>::max() : kMaxPositive + (negative ? 1 : 0);
    const DigitRun run = ReadDigits(text, i, base, limit);
    const int error = IntegerErrorPosition(text, i, run);
    // The magnitude 2^31 (read before an error after "-2147483648") has no positive 32-bit
    // form; like every hexadecimal pattern it is kept as its two's complement bits.
    const auto pattern = static_cast<std::uint32_t>(run.value);
    const bool applySign = negative && error == 0;
    return {static_cast<std::int32_t>(applySign ? 0u - pattern : pattern), error};
}

Parsed<Extended> ParseReal(std::string_view text) {
    std::size_t i = SkipBlanks(text);
    const bool negative = IsSign(text, i) && text[i] == '-';
    if (IsSign(text, i))
        ++i;

    WholeNumber mantissa;
    const std::size_t mantissaStart = i;
    i = AccumulateDigits(text, i, mantissa);
    std::int64_t fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        i = AccumulateDigits(text, i, mantissa);
        fractionDigits = static_cast<std::int64_t>(i - fractionStart);
    }
    const auto failAt = [&](std::size_t index) {
        return Parsed<Extended>{ValueOf(mantissa), PositionOf(index)};
    };
    if (i == mantissaStart) // neither a digit nor the point
        return failAt(i);

    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        const bool negativeExponent = IsSign(text, i) && text[i] == '-';
        if (IsSign(text, i))
            ++i;
        const std::size_t exponentStart = i;
        // Saturates far beyond any exponent that still gives a finite non-zero value.
        constexpr std::int64_t kExponentCap = 1'000'000;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentCap);
        if (i == exponentStart)
            return failAt(i);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i < text.size())
        return failAt(i);

    const Extended magnitude =
        ScaleByPowerOfTen(mantissa.value, exponent - fractionDigits + mantissa.droppedDigits);
    return {negative ? -magnitude : magnitude, 0};
}

std::string FixedText(Extended x, int width, int decimals) {
    if (!std::isfinite(x))
        return PaddedLeft(NonFiniteText(x), width);
    decimals = std::max(decimals, 0);
    return LayOutFixed(std::signbit(x), RoundToDecimals(std::fabs(x), decimals), width, decimals);
}

std::string GeneralText(Extended x, char decimalSeparator) {
    if (!std::isfinite(x))
        return NonFiniteText(x);
    const Extended magnitude = std::fabs(x);
    if (magnitude < std::numeric_limits<Extended>::min())
        return "0";

    const Decimal18 decimal = ToDecimal18(magnitude);
    std::uint64_t digits = (decimal.digits + 500) / 1000; // half up at the 16th digit
    int exponent = decimal.exponent;                      // value = 0.d1d2… · 10^exponent
    if (digits == kTen18 / 1000) {
        digits /= 10;
        ++exponent;
    }
    char significant[16];
    const char* const significantEnd =
        std::to_chars(significant, significant + sizeof significant, digits).ptr;
    std::string_view mantissa(significant, static_cast<std::size_t>(significantEnd - significant));
    mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
    const auto count = static_cast<int>(mantissa.size());

    // At most 23 characters ("-1,23456789012345E-4932"): built here, so that the string
    // is allocated once (or not at all, when it fits the string's own buffer).
    char buffer[32];
    char* out = buffer;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    const auto zeros = [&out](int n) { out = std::fill_n(out, n, '0'); };
    if (std::signbit(x))
        *out++ = '-';
    if (exponent > 15 || exponent < -3) {
        *out++ = mantissa[0];
        if (count > 1) {
            *out++ = decimalSeparator;
            put(mantissa.substr(1));
        }
        *out++ = 'E';
        out = std::to_chars(out, buffer + sizeof buffer, exponent - 1).ptr;
    } else if (exponent <= 0) {
        *out++ = '0';
        *out++ = decimalSeparator;
        zeros(-exponent);
        put(mantissa);
    } else if (count <= exponent) {
        put(mantissa);
        zeros(exponent - count);
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent);
        put(mantissa.substr(0, integerDigits));
        *out++ = decimalSeparator;
        put(mantissa.substr(integerDigits));
    }
    return std::string(buffer, out);
}

std::string ProbabilityText(Extended x, Extended complement, char decimalSeparator) {
    const std::string smallest = GeneralText(std::numeric_limits<Extended>::min(), decimalSeparator);
    if (x < std::numeric_limits<Extended>::min())
        return "kleiner als " + smallest;
    std::string text = GeneralText(x, decimalSeparator);
    if (text != "1")
        return text;
    if (complement < std::numeric_limits<Extended>::min())
        return "größer als 1 − " + smallest;
    return "1 − " + GeneralText(complement, decimalSeparator);
}

std::string WithDecimalPoint(std::string text) {
    if (text.find('.') == std::string::npos)
        text.insert(0, "0.");
    return text;
}

} // namespace stochalon
