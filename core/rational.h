// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program's one exact number: a fraction of two whole numbers of any size, always
// reduced, with a positive denominator. Typed decimals and fractions become Rationals
// (core/exacttext.h) without passing through a binary float, so that "0,49" is 49/100 and a
// tail probability can equal a typed level exactly (core/exacttails.h); the windows that
// compute in fractions keep them to the end and show them as fractions or decimals.
//
// The arithmetic is GMP's, through Boost.Multiprecision. Only core/bignumber.h names it:
// this header stays light for the windows that include it, and the big fraction lives
// behind a pointer.

#include "core/checked.h"

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

namespace stochalon {

// The big fraction itself, defined in core/bignumber.h for core's exact computations.
struct BigRational;

class Rational {
  public:
    Rational(); // 0
    Rational(std::int64_t whole);
    // A binary float is no exact decimal: the text it came from is read instead.
    Rational(std::floating_point auto) = delete;
    // A zero denominator is a division by zero fault.
    Rational(std::int64_t numerator, std::int64_t denominator);
    explicit Rational(BigRational value);
    // The binary float's own exact value, for a number that was computed rather than typed:
    // 0.3L is 0,299999999999999999989… here. A NaN or an infinity is an invalid operation fault.
    static Rational OfBinary(Extended x);

    Rational(const Rational& other);
    Rational(Rational&& other) noexcept;
    Rational& operator=(const Rational& other);
    Rational& operator=(Rational&& other) noexcept;
    ~Rational();

    const BigRational& Big() const { return *value_; }

    // −1, 0 or +1.
    int Sign() const;
    bool IsWhole() const;
    // The reduced fraction's parts in decimal digits: "-3" and "4" for −3/4, "5" and "1" for 5.
    std::string NumeratorText() const;
    std::string DenominatorText() const;

    // The nearest extended value, ties to even (subnormals and 0 included), as if the exact
    // quotient were rounded once: dividing numerator by denominator in extended precision
    // rounds each of them first and may miss by an ulp, or give inf/inf for large ones.
    // Beyond the largest extended value it is an overflow fault.
    Extended ToExtended() const;

    // "3/4", "-3/4"; a whole number without denominator: "5", "0".
    std::string FractionText() const;
    // Fixed notation with `places` (0 … kMaxDecimalPlaces, a range fault otherwise) digits
    // after `separator`, rounded half away from zero: 1/8 with 2 places is "0,13". As in
    // FixedText, a negative value keeps its "-" even when it rounds to 0 ("-0,00").
    static constexpr int kMaxDecimalPlaces = 1000;
    std::string DecimalText(int places, char separator) const;

    // Division by zero is a fault.
    Rational& operator+=(const Rational& other);
    Rational& operator-=(const Rational& other);
    Rational& operator*=(const Rational& other);
    Rational& operator/=(const Rational& other);
    Rational operator-() const;

    friend Rational operator+(Rational a, const Rational& b) {
        a += b;
        return a;
    }
    friend Rational operator-(Rational a, const Rational& b) {
        a -= b;
        return a;
    }
    friend Rational operator*(Rational a, const Rational& b) {
        a *= b;
        return a;
    }
    friend Rational operator/(Rational a, const Rational& b) {
        a /= b;
        return a;
    }

    friend bool operator==(const Rational& a, const Rational& b);
    friend std::strong_ordering operator<=>(const Rational& a, const Rational& b);

  private:
    std::unique_ptr<BigRational> value_;
};

} // namespace stochalon
