// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/kernels.h"
#include "core/rowcoefficients.h"
#include "tests/core/fault_kind.h"
#include "tests/core/same_bits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace stochalon {
namespace {

// Four rows side by side take the very steps of four single calls, down to the last bit.
TEST(BinomialCoefficientsOfRows, AreTheSingleRowsValues) {
    const struct {
        std::int32_t n, m;
    } cases[] = {{6, 0}, {7, 0}, {101, 17}, {2713, 1353}, {16000, 0}, {16000, 4000}, {16000, 7997}};
    for (const auto& c : cases) {
        const auto rows = BinomialCoefficientsOfRows(c.n, c.m);
        for (int r = 0; r < kRowsAtOnce; ++r)
            EXPECT_TRUE(SameBits(rows[static_cast<std::size_t>(r)], BinomialCoefficient(c.n, c.m + r)))
                << "C(" << c.n << ", " << c.m + r << ")";
    }
}

// Beyond the extended range a row comes back infinite where the single call faults.
TEST(BinomialCoefficientsOfRows, AnOverflowingRowIsInfinite) {
    const std::int32_t n = 16392, m = 8193;
    const auto rows = BinomialCoefficientsOfRows(n, m);
    int overflowing = 0;
    for (int r = 0; r < kRowsAtOnce; ++r) {
        const Extended row = rows[static_cast<std::size_t>(r)];
        if (std::isinf(row)) {
            ++overflowing;
            EXPECT_EQ(KindOf([&] { BinomialCoefficient(n, m + r); }), FaultKind::FloatOverflow) << m + r;
        } else {
            EXPECT_TRUE(SameBits(row, BinomialCoefficient(n, m + r))) << m + r;
        }
    }
    EXPECT_GE(overflowing, 1); // C(16392, 8196) is among them
    checked::ClearFloatFaults();
}

// Asked in any order, also across a change of n, the rows give BinomialCoefficient's values.
TEST(RowCoefficients, AnyOrderGivesTheKernelsValues) {
    RowCoefficients coefficients;
    const auto expectKernel = [&](std::int32_t n, std::int32_t k) {
        EXPECT_TRUE(SameBits(coefficients.Of(n, k), BinomialCoefficient(n, k)))
            << "C(" << n << ", " << k << ")";
    };
    for (const std::int32_t n : {0, 1, 2, 3, 7, 8, 9, 2713}) {
        for (std::int32_t k = n; k >= 0; --k) // from the last row, so the store starts at the middle
            expectKernel(n, k);
        for (std::int32_t k = 0; k <= n; k += 3)
            expectKernel(n, k);
    }
    expectKernel(10, 3);
    expectKernel(11, 3);
    coefficients.Forget();
    expectKernel(11, 8);
    expectKernel(16000, 8000);
    expectKernel(16000, 15999);
}

// Outside the table's rows the kernel's own value or fault comes back.
TEST(RowCoefficients, OutsideTheTableItIsTheKernel) {
    RowCoefficients coefficients;
    EXPECT_EQ(coefficients.Of(5, 7), 1.0L);
    EXPECT_TRUE(SameBits(coefficients.Of(16001, 3), BinomialCoefficient(16001, 3)));
    EXPECT_EQ(KindOf([&] { coefficients.Of(16392, 8196); }), FaultKind::FloatOverflow);
    EXPECT_EQ(KindOf([&] { coefficients.Of(65536, 0); }), FaultKind::Range);
    EXPECT_EQ(KindOf([&] { coefficients.Of(-1, 0); }), FaultKind::Range);
    EXPECT_EQ(coefficients.Of(10, 3), 120.0L);
}

} // namespace
} // namespace stochalon
