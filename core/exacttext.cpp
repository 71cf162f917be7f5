// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/exacttext.h"

#include "core/bignumber.h"

#include <cmath>

namespace stochalon {
namespace {

enum class Fault { None, NotANumber, Exponent, ZeroDenominator };

struct Reading {
    Fault fault = Fault::None;
    Rational value;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the text piece by piece from the front.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool AtEnd() const { return text_.empty(); }
    void SkipBlanks() {
        while (!text_.empty() && text_.front() == ' ')
            text_.remove_prefix(1);
    }
    // Takes the next character when it is one of `options`.
    bool Take(std::string_view options) {
        if (text_.empty() || options.find(text_.front()) == std::string_view::npos)
            return false;
        text_.remove_prefix(1);
        return true;
    }
    // True for "-", false for "+" or no sign.
    bool TakeNegativeSign() {
        const bool negative = !text_.empty() && text_.front() == '-';
        Take("+-");
        return negative;
    }
    std::string_view TakeDigits() {
        std::size_t count = 0;
        while (count < text_.size() && IsDigit(text_[count]))
            ++count;
        const std::string_view digits = text_.substr(0, count);
        text_.remove_prefix(count);
        return digits;
    }

  private:
    std::string_view text_;
};

// Digits of any length as a whole number; none is 0.
BigInteger WholeNumber(std::string_view digits) {
    // Without leading zeros: the library would take "017" for an octal number.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? BigInteger(0) : BigInteger(std::string(digits.substr(first)));
}

BigInteger PowerOfTen(long exponent) {
    return pow(BigInteger(10), static_cast<unsigned>(exponent));
}

// [sign] whole [blanks] "/" [blanks] whole, after the leading blanks.
Reading ReadFraction(Cursor cursor) {
    const bool negative = cursor.TakeNegativeSign();
    const std::string_view numerator = cursor.TakeDigits();
    cursor.SkipBlanks();
    const bool slash = cursor.Take("/");
    cursor.SkipBlanks();
    const std::string_view denominator = cursor.TakeDigits();
    if (numerator.empty() || !slash || denominator.empty() || !cursor.AtEnd())
        return {Fault::NotANumber, {}};
    const BigInteger below = WholeNumber(denominator);
    if (below == 0)
        return {Fault::ZeroDenominator, {}};
    const BigInteger above = WholeNumber(numerator);
    return {Fault::None, MakeRational(negative ? BigInteger(-above) : above, below)};
}

// [sign] digits [separator digits] [exponent], after the leading blanks.
Reading ReadDecimal(Cursor cursor) {
    const bool negative = cursor.TakeNegativeSign();
    std::string digits(cursor.TakeDigits());
    long fractionDigits = 0;
    const bool separator = cursor.Take(",.");
    if (separator) {
        const std::string_view fraction = cursor.TakeDigits();
        digits += fraction;
        fractionDigits = static_cast<long>(fraction.size());
    }
    if (digits.empty() && !separator)
        return {Fault::NotANumber, {}};

    long exponent = 0;
    if (cursor.Take("eE")) {
        const bool negativeExponent = cursor.TakeNegativeSign();
        const std::string_view exponentDigits = cursor.TakeDigits();
        if (exponentDigits.empty())
            return {Fault::NotANumber, {}};
        // Stops growing once beyond the cap, so that no number of digits overflows it.
        for (const char digit : exponentDigits)
            if (exponent <= kMaxExactExponent)
                exponent = exponent * 10 + (digit - '0');
        if (exponent > kMaxExactExponent)
            return {Fault::Exponent, {}};
        if (negativeExponent)
            exponent = -exponent;
    }
    if (!cursor.AtEnd())
        return {Fault::NotANumber, {}};

    BigInteger mantissa = WholeNumber(digits);
    if (negative)
        mantissa = -mantissa;
    const long scale = exponent - fractionDigits;
    return {Fault::None, scale >= 0 ? MakeRational(mantissa * PowerOfTen(scale), 1)
                                    : MakeRational(mantissa, PowerOfTen(-scale))};
}

std::string Message(Fault fault, std::string_view name) {
    const std::string who(name);
    switch (fault) {
    case Fault::None:
        break;
    case Fault::NotANumber:
        return who + " ist keine Zahl";
    case Fault::Exponent:
        return "Der Exponent von " + who + " muss zwischen −" + std::to_string(kMaxExactExponent) + " und " +
               std::to_string(kMaxExactExponent) + " liegen";
    case Fault::ZeroDenominator:
        return "Der Nenner von " + who + " darf nicht 0 sein";
    }
    return {};
}

// Whether a/b is a decimal: its reduced denominator has no prime factor but 2 and 5.
bool IsDecimalDenominator(int b) {
    for (const int factor : {2, 5})
        while (b % factor == 0)
            b /= factor;
    return b == 1;
}

// Enough places for every p of the table and every decimal typed into its column header (up
// to 21 significant digits read back an extended value); a smaller p keeps the closest
// decimal of that many places.
constexpr int kMaxFieldPlaces = 40;

} // namespace

std::string ProbabilityFieldText(Extended p) {
    for (int b = 3; b <= kMaxFieldDenominator; ++b) {
        if (IsDecimalDenominator(b))
            continue;
        const auto a = static_cast<std::int64_t>(std::llround(p * b));
        const Rational fraction(a, b);
        if (DenominatorOf(fraction) == b && fraction.ToExtended() == p)
            return fraction.FractionText();
    }
    const Rational exact = Rational::OfBinary(p);
    std::string text;
    for (int places = 1; places <= kMaxFieldPlaces; ++places) {
        text = exact.DecimalText(places, '.');
        std::optional<std::string> problem;
        if (ReadExactText(text, "p", problem)->ToExtended() == p)
            break;
    }
    return text;
}

std::optional<Rational> ReadExactText(std::string_view text, std::string_view name,
                                      std::optional<std::string>& problem) {
    if (text.empty()) {
        problem = std::string(name) + " fehlt";
        return std::nullopt;
    }
    if (text.size() > kMaxExactTextLength) {
        problem = std::string(name) + " darf höchstens " + std::to_string(kMaxExactTextLength) +
                  " Zeichen lang sein";
        return std::nullopt;
    }
    Cursor cursor(text);
    cursor.SkipBlanks();
    Reading reading = text.find('/') == std::string_view::npos ? ReadDecimal(cursor) : ReadFraction(cursor);
    if (reading.fault != Fault::None) {
        problem = Message(reading.fault, name);
        return std::nullopt;
    }
    return std::move(reading.value);
}

} // namespace stochalon
