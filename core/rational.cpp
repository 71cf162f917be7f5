// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/rational.h"

#include "core/arithmetic_fault.h"
#include "core/bignumber.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace stochalon {
namespace {

using boost::multiprecision::mpq_rational;

[[noreturn]] void RaiseDivisionByZero() {
    throw ArithmeticFault(FaultKind::FloatDivideByZero);
}

// The extended format: 64 significant bits, the largest finite value below 2^16384, the
// smallest subnormal 2^-16445.
constexpr long kMantissaBits = 64;
constexpr long kHighestExponent = 16383;
constexpr long kLowestBit = -16445;

// The exponent e with 2^e ≤ num/den < 2^(e+1), for num, den > 0.
long LeadingExponent(const BigInteger& num, const BigInteger& den) {
    const long lead = static_cast<long>(msb(num)) - static_cast<long>(msb(den));
    const bool below = lead >= 0 ? num < (den << lead) : (num << -lead) < den;
    return below ? lead - 1 : lead;
}

// num/den rounded to the nearest whole number, halves away from zero, for num ≥ 0, den > 0.
BigInteger RoundedHalfUp(const BigInteger& num, const BigInteger& den) {
    BigInteger quotient, remainder;
    divide_qr(num, den, quotient, remainder);
    if (2 * remainder >= den)
        ++quotient;
    return quotient;
}

// |x| rounded to the nearest extended value, ties to even, for x ≠ 0.
Extended RoundedMagnitude(const BigInteger& num, const BigInteger& den) {
    const long lead = LeadingExponent(num, den);
    if (lead > kHighestExponent)
        throw ArithmeticFault(FaultKind::FloatOverflow);
    if (lead < kLowestBit - 1) // below half the smallest subnormal
        return 0;
    // The weight of the last bit the format keeps at this size: 64 bits below the leading
    // one, fewer among the subnormals.
    long lowest = std::max(lead - (kMantissaBits - 1), kLowestBit);
    BigInteger scaledNum = num;
    BigInteger scaledDen = den;
    if (lowest < 0)
        scaledNum <<= static_cast<unsigned>(-lowest);
    else
        scaledDen <<= static_cast<unsigned>(lowest);
    BigInteger mantissa, remainder;
    divide_qr(scaledNum, scaledDen, mantissa, remainder);
    const int half = BigInteger(2 * remainder).compare(scaledDen);
    if (half > 0 || (half == 0 && bit_test(mantissa, 0)))
        ++mantissa;
    // Half the smallest subnormal rounds to even: 0.
    if (mantissa == 0)
        return 0;
    // Rounding up may carry into a 65th bit: a power of two, one bit higher.
    if (msb(mantissa) == kMantissaBits) {
        mantissa >>= 1;
        ++lowest;
    }
    if (static_cast<long>(msb(mantissa)) + lowest > kHighestExponent)
        throw ArithmeticFault(FaultKind::FloatOverflow);
    return std::ldexp(static_cast<Extended>(mantissa.convert_to<std::uint64_t>()), static_cast<int>(lowest));
}

} // namespace

Rational MakeRational(const BigInteger& numerator, const BigInteger& denominator) {
    if (denominator == 0)
        RaiseDivisionByZero();
    return Rational(BigRational{mpq_rational(numerator, denominator)});
}

Rational::Rational() : value_(std::make_unique<BigRational>()) {}

Rational::Rational(std::int64_t whole) : value_(std::make_unique<BigRational>(BigRational{whole})) {}

// GMP's own pair of machine integers takes the denominator unsigned: -8 would become 2^64 − 8.
Rational::Rational(std::int64_t numerator, std::int64_t denominator)
    : Rational(MakeRational(numerator, denominator)) {}

Rational::Rational(BigRational value) : value_(std::make_unique<BigRational>(std::move(value))) {}

Rational Rational::OfBinary(Extended x) {
    if (!std::isfinite(x))
        throw ArithmeticFault(FaultKind::FloatInvalid);
    // |x| = m · 2^e with 0,5 ≤ m < 1; m's 64 bits make a whole number, m · 2^64.
    int exponent = 0;
    const Extended mantissa = std::frexp(std::fabs(x), &exponent);
    const BigInteger whole(static_cast<std::uint64_t>(std::ldexp(mantissa, kMantissaBits)));
    const long scale = exponent - kMantissaBits;
    const BigInteger power = pow(BigInteger(2), static_cast<unsigned>(std::labs(scale)));
    const BigInteger signedWhole = std::signbit(x) ? BigInteger(-whole) : whole;
    return scale >= 0 ? MakeRational(signedWhole * power, 1) : MakeRational(signedWhole, power);
}

Rational::Rational(const Rational& other) : value_(std::make_unique<BigRational>(*other.value_)) {}
Rational::Rational(Rational&& other) noexcept = default;
Rational& Rational::operator=(Rational&& other) noexcept = default;
Rational::~Rational() = default;

Rational& Rational::operator=(const Rational& other) {
    // A moved-from Rational has no value to assign to.
    if (value_)
        *value_ = *other.value_;
    else
        value_ = std::make_unique<BigRational>(*other.value_);
    return *this;
}

int Rational::Sign() const {
    return value_->value.sign();
}

bool Rational::IsWhole() const {
    return DenominatorOf(*this) == 1;
}

std::string Rational::NumeratorText() const {
    return NumeratorOf(*this).str();
}

std::string Rational::DenominatorText() const {
    return DenominatorOf(*this).str();
}

Extended Rational::ToExtended() const {
    const int sign = Sign();
    if (sign == 0)
        return 0;
    const Extended magnitude = RoundedMagnitude(abs(NumeratorOf(*this)), DenominatorOf(*this));
    return sign < 0 ? -magnitude : magnitude;
}

std::string Rational::FractionText() const {
    return IsWhole() ? NumeratorText() : NumeratorText() + "/" + DenominatorText();
}

std::string Rational::DecimalText(int places, char separator) const {
    checked::CheckRange(places, 0, kMaxDecimalPlaces);
    const auto count = static_cast<std::size_t>(places);
    const BigInteger scaled = abs(NumeratorOf(*this)) * pow(BigInteger(10), static_cast<unsigned>(places));
    std::string digits = RoundedHalfUp(scaled, DenominatorOf(*this)).str();
    // At least one digit before the separator: "0,05", not ",05".
    if (digits.size() <= count)
        digits.insert(0, count + 1 - digits.size(), '0');
    if (count > 0)
        digits.insert(digits.size() - count, 1, separator);
    return Sign() < 0 ? "-" + digits : digits;
}

Rational& Rational::operator+=(const Rational& other) {
    value_->value += other.value_->value;
    return *this;
}

Rational& Rational::operator-=(const Rational& other) {
    value_->value -= other.value_->value;
    return *this;
}

Rational& Rational::operator*=(const Rational& other) {
    value_->value *= other.value_->value;
    return *this;
}

Rational& Rational::operator/=(const Rational& other) {
    if (other.Sign() == 0)
        RaiseDivisionByZero();
    value_->value /= other.value_->value;
    return *this;
}

Rational Rational::operator-() const {
    return Rational(BigRational{-value_->value});
}

bool operator==(const Rational& a, const Rational& b) {
    return a.value_->value == b.value_->value;
}

std::strong_ordering operator<=>(const Rational& a, const Rational& b) {
    return a.value_->value.compare(b.value_->value) <=> 0;
}

} // namespace stochalon
