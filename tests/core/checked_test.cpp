// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/checked.h"
#include "tests/core/fault_kind.h"
#include "tests/core/same_bits.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

namespace stochalon {
namespace {

using namespace checked;

// Values the optimiser cannot see through, so that the operations happen at run time
// in the optimised build the tests run on.
volatile Extended huge = 1e4000L;
// Squared, tiny gives about 1e-8000, far below the smallest subnormal, so UnderflowIsNoFault
// expects Mul(tiny, tiny) to round to exactly 0 without a fault.
volatile Extended tiny = 1e-4000L;
volatile Extended zero = 0.0L;
volatile Extended one = 1.0L;
volatile Extended nearMax = 1e4932L;

TEST(CheckedFloat, OverflowOfAPlainProductIsCaughtInTheOptimisedBuild) {
    ClearFloatFaults();
    // The result of Mul is thrown away, so the fault must come from the check inside Mul itself
    // and not from any later use of the value.
    EXPECT_EQ(KindOf([] { Mul(huge, huge); }), FaultKind::FloatOverflow);
    // The same with the product formed outside the helper and only then checked.
    EXPECT_EQ(KindOf([] {
                  const Extended product = huge * huge;
                  // The infinite product already exists here, so Checked has to report it as an
                  // overflow on its own.
                  Checked(product);
              }),
              FaultKind::FloatOverflow);
}

TEST(CheckedFloat, EachFaultHasItsKind) {
    ClearFloatFaults();
    EXPECT_EQ(KindOf([] { Div(one, zero); }), FaultKind::FloatDivideByZero);
    // As in IEEE 754, the logarithm of zero is a pole and so a divide-by-zero, while that of a
    // negative number, like 0/0, is an invalid operation.
    EXPECT_EQ(KindOf([] { Ln(zero); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([] { Ln(-one); }), FaultKind::FloatInvalid);
    EXPECT_EQ(KindOf([] { Div(zero, zero); }), FaultKind::FloatInvalid);
    EXPECT_EQ(KindOf([] { Exp(huge); }), FaultKind::FloatOverflow);
    EXPECT_EQ(KindOf([] { Add(nearMax, nearMax); }), FaultKind::FloatOverflow);
}

TEST(CheckedFloat, UnderflowIsNoFault) {
    ClearFloatFaults();
    EXPECT_EQ(Mul(tiny, tiny), 0.0L);
    EXPECT_EQ(Exp(-huge), 0.0L);
    // tiny·1e-930 is 1e-4930, and dividing by 1e10 gives about 1e-4940, a subnormal still above 0
    // that Div must return without a fault.
    const Extended subnormal = Div(tiny * 1e-930L, 1e10L);
    EXPECT_GT(subnormal, 0.0L);
}

// Exp answers the zeros itself; every value, on both sides of where e^x turns from
// subnormal to 0, must be the library's.
TEST(CheckedFloat, ExpIsTheLibrarysExpAlsoWhereItRoundsToZero) {
    ClearFloatFaults();
    EXPECT_EQ(std::exp(kExpRoundsToZero), 0.0L);
    // Steps of 0.125 are exact in binary, so every one of the 1201 values of x is exactly the
    // intended one.
    for (Extended x = -11350; x >= -11500; x -= 0.125L)
        EXPECT_TRUE(SameBits(Exp(x), std::exp(x))) << static_cast<double>(x);
    // Far beyond the cut-off, down to −∞, Exp must give the library's zero bit for bit, sign
    // included.
    for (const Extended x : {-16384.0L, -32768.0L, -1e9L, -huge, -HUGE_VALL})
        EXPECT_TRUE(SameBits(Exp(x), std::exp(x))) << static_cast<double>(x);
    // A quiet NaN passes through without an invalid-operation fault, as in the library.
    EXPECT_TRUE(std::isnan(Exp(std::numeric_limits<Extended>::quiet_NaN())));
}

TEST(CheckedFloat, AFaultLeavesNoFlagBehind) {
    ClearFloatFaults();
    // Throwing must clear the divide-by-zero flag; otherwise the Mul on the next line would find
    // it and throw as well.
    EXPECT_THROW(Div(one, zero), ArithmeticFault);
    EXPECT_EQ(Mul(one, 2.0L), 2.0L);
}

TEST(CheckedFloat, ClearingForgetsFlagsOfUncheckedCode) {
    // volatile forces the multiplication to happen at run time, so the overflow flag is really
    // raised.
    volatile Extended leftover = huge * huge; // unchecked: leaves the overflow flag set
    (void)leftover;
    ClearFloatFaults();
    EXPECT_EQ(Add(one, one), 2.0L);
}

TEST(CheckedInteger, OverflowAndRange) {
    EXPECT_EQ(KindOf([] { AddInt(INT32_MAX, 1); }), FaultKind::IntegerOverflow);
    EXPECT_EQ(KindOf([] { SubInt<std::uint32_t>(3, 5); }), FaultKind::IntegerOverflow);
    // INT64_MAX / 2 · 3 is about 1.5 · INT64_MAX, beyond the 64-bit range.
    EXPECT_EQ(KindOf([] { MulInt<std::int64_t>(INT64_MAX / 2, 3); }), FaultKind::IntegerOverflow);
    EXPECT_EQ(KindOf([] { Narrow<std::uint32_t>(std::int64_t{-1}); }), FaultKind::Range);
    // 2147483648 is one above INT32_MAX and 65536 one above the largest uint16_t, while the
    // largest uint32_t taken from an int64 below fits and is kept.
    EXPECT_EQ(KindOf([] { Narrow<std::int32_t>(std::uint32_t{2147483648u}); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { Narrow<std::uint16_t>(65536); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { CheckRange(22, 0, 21); }), FaultKind::Range);
    EXPECT_EQ(Narrow<std::uint32_t>(std::int64_t{4294967295}), 4294967295u);
    EXPECT_EQ(SubInt<std::uint32_t>(5, 3), 2u);
}

TEST(CheckedInteger, IndexOutsideAnArrayIsARangeFault) {
    int values[3] = {1, 2, 3};
    EXPECT_EQ(At(values, 2), 3);
    // Only indices 0 to 2 lie inside the three-element array, so one past the end and −1 both
    // fault.
    EXPECT_EQ(KindOf([&] { At(values, 3); }), FaultKind::Range);
    EXPECT_EQ(KindOf([&] { At(values, -1); }), FaultKind::Range);
}

TEST(ArithmeticFaultMessage, IsTheGermanText) {
    const struct {
        FaultKind kind;
        const char* message;
    } cases[] = {
        {FaultKind::FloatOverflow, "Gleitkommaüberlauf"},
        {FaultKind::FloatDivideByZero, "Gleitkommadivision durch Null"},
        {FaultKind::FloatInvalid, "Ungültige Gleitkommaoperation"},
        {FaultKind::IntegerOverflow, "Integerüberlauf"},
        {FaultKind::Range, "Fehler bei Bereichsprüfung"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(ArithmeticFault(c.kind).what(), c.message);
}

} // namespace
} // namespace stochalon

namespace stochalon {
namespace {

// In ASCII '.' is 0x2E: '!', ')', ',', '-' and the space sort before it and '.' is equal, so none
// of them gets a full stop, while '/', digits, letters and the multi-byte ü do; the empty text
// stays empty.
TEST(DisplayMessage, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"fehlerhafte Eingabe!", "fehlerhafte Eingabe!"},
        {"Schon fertig.", "Schon fertig."},
        {"Klammer)", "Klammer)"}, // ")" sorts before "."
        {"Ende 5", "Ende 5."},
        {"Mit Komma,", "Mit Komma,"},
        {"Mit Strich-", "Mit Strich-"},
        {"Leerzeichen ", "Leerzeichen "},
        {"Schrägstrich/", "Schrägstrich/."},
        {"Umlaut ü", "Umlaut ü."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DisplayMessage(c.message), c.shown) << c.message;
}

} // namespace
} // namespace stochalon
