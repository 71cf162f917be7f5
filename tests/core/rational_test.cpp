// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The exact rational: its arithmetic, its one rounding to extended precision and its texts.

#include "core/bignumber.h"
#include "core/rational.h"

#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace stochalon {

void PrintTo(const Rational& x, std::ostream* out) {
    *out << x.FractionText();
}

namespace {

BigInteger PowerOfTwo(unsigned exponent) {
    return BigInteger(1) << exponent;
}

// x · 2^e for a whole x and any e.
Rational Scaled(const BigInteger& x, int exponent) {
    return exponent >= 0 ? MakeRational(x << exponent, 1) : MakeRational(x, PowerOfTwo(-exponent));
}

TEST(Rational, ToExtendedRoundsTheExactQuotientOnce) {
    const BigInteger ten = 10;
    const struct {
        const char* what;
        Rational x;
        Extended expected;
    } cases[] = {
        {"1/10", Rational(1, 10), 0.1L},
        {"49/100", Rational(49, 100), 0.49L},
        {"-1/3", Rational(-1, 3), -1.0L / 3},
        {"1/6", Rational(1, 6), 1.0L / 6},
        {"whole", Rational(-7), -7.0L},
        {"zero", Rational(), 0.0L},
        // Numerator and denominator each round first: 2^130 + 2^66 rounds to even, down to
        // 2^130, and the quotient to 1. The exact quotient lies above the halfway point.
        {"above a tie once the ones are kept", Scaled(PowerOfTwo(130) + PowerOfTwo(66) + 1, -130),
         1 + std::ldexp(1.0L, -63)},
        // A tie of the quotient itself goes to the even neighbour: 1 + 1,5 ulps to 1 + 2 ulps.
        {"tie to even", Scaled(PowerOfTwo(64) + 3, -64), 1 + std::ldexp(1.0L, -62)},
        {"tie to even, down", Scaled(PowerOfTwo(64) + 1, -64), 1.0L},
        // Both parts far beyond the extended range: inf/inf as extended.
        {"huge parts", MakeRational(pow(ten, 6000), 3 * pow(ten, 5999)), 10.0L / 3},
        {"smallest normal", Scaled(1, -16382), LDBL_MIN},
        {"largest", Scaled(PowerOfTwo(64) - 1, 16320), LDBL_MAX},
        // Among the subnormals fewer bits are kept, and the tie goes to even there too.
        {"1,5 smallest subnormals", Scaled(3, -16446), 2 * LDBL_TRUE_MIN},
        {"half the smallest subnormal", Scaled(1, -16446), 0.0L},
        {"just above half of it", MakeRational(PowerOfTwo(200) + 1, PowerOfTwo(16646)), LDBL_TRUE_MIN},
        {"far below", Scaled(1, -20000), 0.0L},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Extended actual = c.x.ToExtended();
        EXPECT_EQ(actual, c.expected);
        EXPECT_EQ(std::signbit(actual), std::signbit(c.expected));
    }
}

TEST(Rational, ToExtendedOverflowsOnlyBeyondTheLargestValue) {
    // Half an ulp above the largest value rounds to even, which is up: beyond the range.
    EXPECT_EQ(KindOf([] { (void)Scaled(PowerOfTwo(65) - 1, 16319).ToExtended(); }), FaultKind::FloatOverflow);
    EXPECT_EQ(KindOf([] { (void)Scaled(-1, 16384).ToExtended(); }), FaultKind::FloatOverflow);
    EXPECT_EQ(Scaled(PowerOfTwo(66) - 3, 16318).ToExtended(), LDBL_MAX);
}

TEST(Rational, OfBinaryIsTheFloatsOwnValue) {
    EXPECT_EQ(Rational::OfBinary(0.5L), Rational(1, 2));
    EXPECT_EQ(Rational::OfBinary(-3), Rational(-3));
    EXPECT_EQ(Rational::OfBinary(0), Rational(0));
    // 0.3L is not 3/10 but the nearest 64-bit binary fraction, which reads back to itself.
    EXPECT_NE(Rational::OfBinary(0.3L), Rational(3, 10));
    for (const Extended x : {0.3L, 1.0L / 3.0L, LDBL_MIN, LDBL_TRUE_MIN, LDBL_MAX, -1e-300L})
        EXPECT_EQ(Rational::OfBinary(x).ToExtended(), x) << static_cast<double>(x);
    EXPECT_EQ(KindOf([] { Rational::OfBinary(INFINITY); }), FaultKind::FloatInvalid);
}

TEST(Rational, WritesReducedFractions) {
    const BigInteger ten = 10;
    const struct {
        Rational x;
        const char* fraction;
        const char* numerator;
        const char* denominator;
    } cases[] = {
        {Rational(6, 8), "3/4", "3", "4"},
        {Rational(-6, 8), "-3/4", "-3", "4"},
        {Rational(6, -8), "-3/4", "-3", "4"},
        {Rational(10, 5), "2", "2", "1"},
        {Rational(0, 7), "0", "0", "1"},
        {MakeRational(pow(ten, 30), 3 * pow(ten, 28)), "100/3", "100", "3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.x.FractionText(), c.fraction);
        EXPECT_EQ(c.x.NumeratorText(), c.numerator);
        EXPECT_EQ(c.x.DenominatorText(), c.denominator);
    }
}

TEST(Rational, WritesDecimalsRoundedHalfAwayFromZero) {
    const struct {
        Rational x;
        int places;
        char separator;
        const char* expected;
    } cases[] = {
        {Rational(1, 8), 2, ',', "0,13"},
        {Rational(-1, 8), 2, ',', "-0,13"},
        {Rational(1, 200), 2, ',', "0,01"},
        {Rational(1, 3), 4, '.', "0.3333"},
        {Rational(2, 3), 4, '.', "0.6667"},
        {Rational(1, 2), 0, ',', "1"},
        {Rational(-5, 2), 0, ',', "-3"},
        {Rational(7), 3, ',', "7,000"},
        {Rational(123456789, 1000), 1, ',', "123456,8"},
        {Rational(1, 16), 20, ',', "0,06250000000000000000"},
        {Rational(-1, 1000), 2, ',', "-0,00"},
        {Rational(), 2, ',', "0,00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.x.DecimalText(c.places, c.separator), c.expected);
    EXPECT_EQ(KindOf([] { (void)Rational(1, 3).DecimalText(-1, ','); }), FaultKind::Range);
}

TEST(Rational, ComputesExactly) {
    EXPECT_EQ(Rational(1, 6) + Rational(1, 3), Rational(1, 2));
    EXPECT_EQ(1 - Rational(7, 10) * Rational(7, 10), Rational(51, 100));
    EXPECT_EQ(Rational(3, 4) / Rational(-3, 8), Rational(-2));
    EXPECT_EQ(-Rational(2, 5) - Rational(3, 5), Rational(-1));
    EXPECT_LT(Rational(49, 100), Rational(1, 2));
    EXPECT_LT(Rational(-1, 3), Rational(-1, 4));
    EXPECT_GT(Rational(1, 3), 0);
    EXPECT_EQ(Rational(-4, 6).Sign(), -1);
    EXPECT_FALSE(Rational(4, 6).IsWhole());
    EXPECT_TRUE(Rational(6, 3).IsWhole());
    EXPECT_EQ(KindOf([] { (void)Rational(1, 0); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([] { (void)(Rational(1) / Rational()); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([] { (void)MakeRational(1, 0); }), FaultKind::FloatDivideByZero);
}

// The value lives behind a pointer: a copy must be a value of its own.
TEST(Rational, CopiesAreValuesOfTheirOwn) {
    const Rational third(1, 3);
    Rational copy = third;
    copy += 1;
    EXPECT_EQ(third, Rational(1, 3));
    EXPECT_EQ(copy, Rational(4, 3));

    Rational moved = std::move(copy);
    copy = third; // a moved-from Rational takes a new value
    copy *= 3;
    EXPECT_EQ(copy, Rational(1));
    EXPECT_EQ(moved, Rational(4, 3));
    EXPECT_EQ(third, Rational(1, 3));
}

} // namespace
} // namespace stochalon
