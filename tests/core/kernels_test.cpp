// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/kernels.h"
#include "core/tableshape.h"
#include "tests/core/fault_kind.h"
#include "tests/core/same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace stochalon {
namespace {

// Relative distance in units of the extended epsilon.
Extended UlpDistance(Extended actual, Extended expected) {
    // The absolute error divided by |expected|·LDBL_EPSILON, so the bound of 8 used below allows a
    // relative error of eight epsilons. Every call passes a nonzero expected value, because zero
    // would make the quotient infinite or NaN.
    return std::fabs(actual - expected) / (std::fabs(expected) * LDBL_EPSILON);
}

// Factorials up to 20 are compared exactly. 1754!, the largest argument expected to stay finite,
// is checked only through its decimal logarithm.
TEST(Factorial, SmallAndLargestFiniteValues) {
    EXPECT_EQ(Factorial(0), 1.0L);
    EXPECT_EQ(Factorial(1), 1.0L);
    EXPECT_EQ(Factorial(2), 2.0L);
    EXPECT_EQ(Factorial(10), 3628800.0L);
    EXPECT_EQ(Factorial(20), 2432902008176640000.0L); // still exact in a 64-bit mantissa
    const Extended largest = Factorial(1754);
    EXPECT_NEAR(std::log10(largest), 4930.2966, 1e-4); // 1754! ≈ 1.979e4930
}

TEST(Factorial, Faults) {
    // Two fault kinds are kept apart: 1755 and 65536 overflow the extended range, while 65537, a
    // negative value and 1e30 are Range faults.
    EXPECT_EQ(KindOf([] { Factorial(1755); }), FaultKind::FloatOverflow);
    EXPECT_EQ(KindOf([] { Factorial(65536); }), FaultKind::FloatOverflow);
    EXPECT_EQ(KindOf([] { Factorial(65537); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { Factorial(-1); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { Factorial(1e30L); }), FaultKind::Range);
}

TEST(BinomialCoefficient, SymmetryAndEdges) {
    // C(n, k) = C(n, n − k), so k = 3 and k = 7 both give 10·9·8/6 = 120.
    EXPECT_EQ(BinomialCoefficient(10, 3), 120.0L);
    EXPECT_EQ(BinomialCoefficient(10, 7), 120.0L);
    EXPECT_EQ(BinomialCoefficient(10, 5), 252.0L);
    // Both edges give 1 for every row size, including n = 0 and the largest table row, 16000.
    for (std::int32_t n : {0, 1, 2, 100, 16000}) {
        EXPECT_EQ(BinomialCoefficient(n, 0), 1.0L) << n;
        EXPECT_EQ(BinomialCoefficient(n, n), 1.0L) << n;
    }
    EXPECT_EQ(BinomialCoefficient(16000, 1), 16000.0L);
    // k > n, which no caller asks for: the empty loop gives 1.
    EXPECT_EQ(BinomialCoefficient(5, 7), 1.0L);
}

TEST(BinomialCoefficient, LargestTableRowIsFiniteAndTheLimitOverflows) {
    const Extended middle = BinomialCoefficient(16000, 8000);
    EXPECT_TRUE(std::isfinite(middle));
    EXPECT_NEAR(std::log10(middle), 4814.2798, 1e-3); // ≈ 1.9e4814
    // Row 16391 is the last whose middle coefficient fits; C(16392, 8196) overflows.
    EXPECT_TRUE(std::isfinite(BinomialCoefficient(16391, 8195)));
    EXPECT_EQ(KindOf([] { BinomialCoefficient(16392, 8196); }), FaultKind::FloatOverflow);
}

TEST(BinomialCoefficient, LoopBoundsOutsideSixteenBitsAreRangeFaults) {
    // The Range check concerns where the loop runs, not the result, so n = 65536 or −1 is refused
    // even with k = 0.
    EXPECT_EQ(KindOf([] { BinomialCoefficient(65536, 0); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { BinomialCoefficient(-1, 0); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { BinomialCoefficient(65535, 0); }),
              FaultKind::Range); // the loop would start at 65536
    // With k = 1 the same n = 65535 is accepted and gives n itself.
    EXPECT_EQ(BinomialCoefficient(65535, 1), 65535.0L);
}

TEST(BinomialTerm, ValueAndCoefficient) {
    Extended coefficient = 0;
    // C(10, 5)·0.5^10 = 252/1024 = 0.24609375, and 252 is left in the out parameter.
    const Extended b = BinomialTerm(10, 5, 0.5L, coefficient);
    EXPECT_LE(UlpDistance(b, 0.24609375L), 8);
    EXPECT_EQ(coefficient, 252.0L);
    BinomialTerm(10, 0, 0.3L, coefficient);
    EXPECT_EQ(coefficient, 1.0L);
    EXPECT_LE(UlpDistance(BinomialTerm(7, 0, 0.25L, coefficient), std::pow(0.75L, 7)), 8);
}

TEST(BinomialTerm, Faults) {
    Extended coefficient = 99;
    // k = 7 above n = 5 is an IntegerOverflow here, though BinomialCoefficient(5, 7) alone returns
    // 1.
    EXPECT_EQ(KindOf([&] { BinomialTerm(5, 7, 0.5L, coefficient); }), FaultKind::IntegerOverflow);
    EXPECT_EQ(coefficient, 1.0L); // stored before the failing step
    EXPECT_EQ(KindOf([&] { BinomialTerm(2147483648u, 0, 0.5L, coefficient); }), FaultKind::Range);
    // p = 0 or p = 1 makes ln p or ln(1 − p) a logarithm of zero; a p outside [0, 1] takes the
    // logarithm of a negative number, hence FloatInvalid.
    EXPECT_EQ(KindOf([&] { BinomialTerm(10, 3, 0.0L, coefficient); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([&] { BinomialTerm(10, 3, 1.0L, coefficient); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([&] { BinomialTerm(10, 3, -0.5L, coefficient); }), FaultKind::FloatInvalid);
    EXPECT_EQ(KindOf([&] { BinomialTerm(10, 3, 1.5L, coefficient); }), FaultKind::FloatInvalid);
}

TEST(RowTerm, UsesTheRowCoefficient) {
    Extended rowCoefficient = 3;
    // The given coefficient is used as it stands, not checked against C(4, 0) = 1: 3·0.5^4 =
    // 0.1875.
    EXPECT_LE(UlpDistance(RowTerm(4, 0, 0.5L, rowCoefficient), 3 * 0.0625L), 8);
    rowCoefficient = BinomialCoefficient(10, 5);
    EXPECT_LE(UlpDistance(RowTerm(10, 5, 0.5L, rowCoefficient), 0.24609375L), 8);
    EXPECT_EQ(KindOf([&] { RowTerm(3, 4, 0.5L, rowCoefficient); }), FaultKind::IntegerOverflow);
    EXPECT_EQ(KindOf([&] { RowTerm(3, 1, 0.0L, rowCoefficient); }), FaultKind::FloatDivideByZero);
}

TEST(CumulativeCell, FirstRowIgnoresTableAndColumn) {
    CumulativeValues table;
    table[1][0] = 123;
    const Extended rowCoefficient = 77;
    const Extended expected = std::pow(0.75L, 10);
    // For k = 0 the cell is (1 − p)^n = 0.75^10, whatever the table, the coefficient 77 or the
    // column, even 99, holds.
    EXPECT_LE(UlpDistance(CumulativeCell(10, 0, 1, 0.25L, rowCoefficient, table), expected), 8);
    EXPECT_LE(UlpDistance(CumulativeCell(10, 0, 99, 0.25L, rowCoefficient, table), expected), 8);
    EXPECT_EQ(KindOf([&] { CumulativeCell(10, 0, 1, 1.0L, rowCoefficient, table); }),
              FaultKind::FloatDivideByZero);
}

TEST(CumulativeCell, AddsTheTermToThePreviousRow) {
    CumulativeValues table;
    Extended rowCoefficient = BinomialCoefficient(10, 5);
    table[3][5] = 0.376953125L; // F(10, 0.5, 4)
    // table[3][5] holds F(4) = 386/1024; adding the k = 5 term 252/1024 gives F(5) = 638/1024 =
    // 0.623046875.
    EXPECT_LE(UlpDistance(CumulativeCell(10, 5, 3, 0.5L, rowCoefficient, table), 0.623046875L), 8);
    EXPECT_EQ(KindOf([&] { CumulativeCell(10, 5, 22, 0.5L, rowCoefficient, table); }), FaultKind::Range);
    EXPECT_EQ(KindOf([&] { CumulativeCell(10, 5, -1, 0.5L, rowCoefficient, table); }), FaultKind::Range);
    rowCoefficient = 1;
    // k = 16001 lies one row past the largest table row and is refused as Range.
    EXPECT_EQ(KindOf([&] { CumulativeCell(16001, 16001, 1, 0.5L, rowCoefficient, table); }),
              FaultKind::Range);
}

// A whole column computed the way the table does it: it must end at 1 - p^n, and for
// p = 0.98 and n = 16000 the underflowing early terms are zeros, not faults.
TEST(CumulativeCell, WholeColumnsAddUp) {
    const struct {
        std::uint32_t n;
        Extended p;
    } cases[] = {{50, 0.3L}, {1000, 1.0L / 6.0L}, {16000, 0.98L}, {16000, 0.02L}};
    CumulativeValues table;
    for (const auto& c : cases) {
        Extended f = 0;
        // Each cell reads the previous cumulative value from table[1][k] and is stored at
        // table[1][k + 1] for the next k. The loop therefore ends at k = n − 1 with F(n − 1) = 1 −
        // p^n.
        for (std::uint32_t k = 0; k < c.n; ++k) {
            const Extended rowCoefficient =
                BinomialCoefficient(static_cast<std::int32_t>(c.n), static_cast<std::int32_t>(k));
            f = CumulativeCell(c.n, k, 1, c.p, rowCoefficient, table);
            table[1][k + 1] = f;
        }
        const Extended expected = 1 - std::pow(c.p, static_cast<Extended>(c.n));
        EXPECT_NEAR(static_cast<double>(f), static_cast<double>(expected), 1e-15) << c.n;
    }
    // C(16000, 5)·0.98^5·0.02^15995 lies far below the extended range and must come out as exactly
    // 0.
    EXPECT_EQ(RowTerm(16000, 5, 0.98L, BinomialCoefficient(16000, 5)), 0.0L);
}

// Logarithms kept from cell to cell give the values of fresh ones, follow a change of p,
// and a p whose logarithm faults faults again at the same step.
TEST(CumulativeCell, KeptLogarithmsGiveTheSameValuesAndFaults) {
    // The logs object is kept across every call below, so each result depends on what earlier
    // calls left in it.
    PowerLogs logs;
    CumulativeValues table;
    table[4][3] = 0.25L;
    const Extended c = BinomialCoefficient(40, 3);
    for (const Extended p : {0.3L, 0.3L, 0.7L, 1.0L / 6.0L, 0.7L}) {
        // SameBits demands bit-for-bit equality with the overload that keeps no logarithms, not
        // closeness within a few ulps.
        EXPECT_TRUE(
            SameBits(CumulativeCell(40, 3, 4, p, c, table, logs), CumulativeCell(40, 3, 4, p, c, table)))
            << static_cast<double>(p);
        EXPECT_TRUE(
            SameBits(CumulativeCell(40, 0, 4, p, c, table, logs), CumulativeCell(40, 0, 4, p, c, table)))
            << static_cast<double>(p);
    }
    // p = 0: the first row needs only ln(1 - p) = 0; the next row's ln p faults, every time.
    EXPECT_EQ(CumulativeCell(40, 0, 4, 0.0L, c, table, logs), 1.0L);
    EXPECT_EQ(KindOf([&] { CumulativeCell(40, 3, 4, 0.0L, c, table, logs); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([&] { CumulativeCell(40, 3, 4, 0.0L, c, table, logs); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([&] { CumulativeCell(40, 0, 4, 1.0L, c, table, logs); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([&] { CumulativeCell(40, 3, 4, 1.5L, c, table, logs); }), FaultKind::FloatInvalid);
    // After the faults, the kept logarithms still reproduce the fresh result for p = 0.3.
    EXPECT_TRUE(
        SameBits(CumulativeCell(40, 3, 4, 0.3L, c, table, logs), CumulativeCell(40, 3, 4, 0.3L, c, table)));
}

} // namespace
} // namespace stochalon
