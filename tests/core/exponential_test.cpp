// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/exponential.h"

#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace stochalon {
namespace {

// The distance between adjacent extended values around `value`; the smallest subnormal
// below the normal range.
Extended UnitInTheLastPlace(Extended value) {
    const Extended magnitude = std::fabs(value);
    return std::nextafter(magnitude, std::numeric_limits<Extended>::infinity()) - magnitude;
}

TEST(ExpOfNonPositive, WithinOneUnitOfTheExactValue) {
    // The exact values rounded to extended, computed with 60-digit arithmetic.
    const struct {
        Extended q;
        Extended exact;
    } cases[] = {
        {-1e-10L, 0x1.ffffffff24190132p-1L},
        {-0.1L, 0x1.cf46d99d52b3a802p-1L},
        {-0.5L, 0x1.368b2fc6f9609fe8p-1L},
        {-1L, 0x1.78b56362cef37c6ap-2L},
        {-2.5L, 0x1.50385c094f424a76p-4L},
        {-10L, 0x1.7cd79b5647c9a9c6p-15L},
        {-100L, 0x1.a8c1f14e2af5caf4p-145L},
        {-1000L, 0x1.3c4219e4189540f4p-1443L},
        {-11355L, 0x1.259ef1570032b38ap-16382L}, // the last normal values
        {-11380L, 0x8c1c9f2p-16445L},            // subnormal
        {-11399L, 0x1p-16445L},                  // the smallest subnormal
    };
    for (const auto& c : cases)
        EXPECT_LE(std::fabs(ExpOfNonPositive(c.q) - c.exact), UnitInTheLastPlace(c.exact))
            << static_cast<double>(c.q);
}

TEST(ExpOfNonPositive, AgreesWithTheLibraryAcrossItsRange) {
    // Both are within about one unit of the exact value; a wrong table entry or polynomial
    // coefficient shows as a larger difference somewhere in the sweep.
    int far = 0;
    for (int i = 0; i <= 200000; ++i) {
        const Extended q = -11399.0L * i / 200000 - 0.0001L * (i % 7);
        const Extended library = std::exp(q);
        if (std::fabs(ExpOfNonPositive(q) - library) > 2 * UnitInTheLastPlace(library))
            ++far;
    }
    EXPECT_EQ(far, 0);
}

TEST(ExpOfNonPositive, Ends) {
    EXPECT_EQ(ExpOfNonPositive(0.0L), 1.0L);
    EXPECT_EQ(ExpOfNonPositive(-0.0L), 1.0L);
    EXPECT_EQ(ExpOfNonPositive(-11400.0L), 0.0L); // below half the smallest subnormal
    EXPECT_EQ(ExpOfNonPositive(-1e300L), 0.0L);
    EXPECT_EQ(ExpOfNonPositive(-std::numeric_limits<Extended>::infinity()), 0.0L);
    EXPECT_EQ(KindOf([] { ExpOfNonPositive(1e-30L); }), FaultKind::Range);
}

TEST(ExpOfNonPositive, RaisesNoFaultFlag) {
    checked::ClearFloatFaults();
    Extended sum = 0;
    for (const Extended q : {-1.0L, -11390.0L, -11399.7L, -1e4000L})
        sum += ExpOfNonPositive(q);
    EXPECT_EQ(checked::FaultFlagsAfter(sum), 0u);
}

} // namespace
} // namespace stochalon
