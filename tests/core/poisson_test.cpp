// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/poisson.h"

#include "core/numbertext.h"
#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace stochalon {
namespace {

// References computed with mpmath at 40 digits, exp(−λ) · λ^k / k!.
TEST(ComputePoisson, MatchesIndependentReferences) {
    // The inputs stay text because ComputePoisson reads its arguments as text, including blanks,
    // ".25" and hexadecimal. The references stay text so that strtold reads them at full Extended
    // precision rather than through a double literal.
    const struct {
        const char* lambda;
        const char* k;
        const char* reference;
    } cases[] = {
        {"6", "25", "4.5432714882059703359e-9"},
        {"1", "0", "0.3678794411714423216"},
        {"1", "1", "0.3678794411714423216"},
        {"0.5", "3", "0.012636055410679862992"},
        {"2.5", "0", "0.08208499862389879517"},
        {".25", "2", "0.024337524470981402133"},
        {"1e-5", "3", "1.6666500000833330556e-16"},
        {" 100", " 50", "1.2231421635188733722e-8"},
        {"6", "1754", "9.4411091568262400866e-3569"},
        {"3", "1754", "1.8676438840565895471e-4095"},
        {"1000", "1000", "0.012614611348721499718"},
        {"1000", "1644", "5.4450589178675627261e-78"},
        {"700", "1620", "1.5543715308381320878e-193"},
        {"11000", "1000", "3.5378547643081149222e-3304"},
        {"11355", "0", "3.856186133168892699e-4932"},
        // e^(−λ) alone is below the normal range here, the result is not.
        {"11356", "1215", "1.6478392804259331376e-3227"},
        {"11390", "1000", "2.0180456164834088956e-3458"},
        {"12000", "1209", "4.6199948716848745587e-3484"},
        {"6", "$19", "4.5432714882059703359e-9"}, // k in hexadecimal: 25
    };
    for (const auto& c : cases) {
        const auto p = ComputePoisson(c.lambda, c.k);
        // ASSERT_TRUE ends the test before *p would be read from an empty result.
        ASSERT_TRUE(p) << c.lambda << " " << c.k;
        const Extended reference = std::strtold(c.reference, nullptr);
        // A relative tolerance of 1e-15 checks results near 10^-4932 as strictly as those near 1.
        EXPECT_LE(std::fabs(*p / reference - 1), 1e-15L)
            << c.lambda << " " << c.k << ": " << GeneralText(*p, '.') << " vs " << c.reference;
    }
}

// The dialog's text has 15 significant digits and the chosen separator, so only the start and the
// exponent of the tiny result are compared.
TEST(ComputePoisson, ShownAsTheDialogWritesIt) {
    EXPECT_EQ(GeneralText(*ComputePoisson("1", "0"), '.'), "0.367879441171442");
    EXPECT_EQ(GeneralText(*ComputePoisson("1", "0"), ','), "0,367879441171442");
    EXPECT_EQ(GeneralText(*ComputePoisson("6", "25"), '.').substr(0, 6), "4.5432");
    EXPECT_TRUE(GeneralText(*ComputePoisson("6", "25"), '.').ends_with("E-9"));
}

// These give 0 rather than a fault.
TEST(ComputePoisson, ResultsBelowTheExtendedRangeAreZero) {
    // λ^k / k! underflows, or e^(−λ) and the true result are both beyond the range.
    for (const auto& [lambda, k] :
         {std::pair{"1e-5", "1754"}, {"20000", "1000"}, {"1e4000", "0"}, {"11400", "0"}})
        EXPECT_EQ(GeneralText(*ComputePoisson(lambda, k), '.'), "0") << lambda << " " << k;
}

// Each of these gives an empty result: text that is not wholly a number, a trailing blank, a k
// beyond the 32-bit range, or a k of 1755 or more, whose factorial exceeds the Extended range.
TEST(ComputePoisson, UnreadableInputOrKBeyondTheFactorialIsNoComputation) {
    const struct {
        const char* lambda;
        const char* k;
    } cases[] = {
        {"", "25"},   {"6", ""},    {" ", "25"},    {"6", "1755"},       {"6", "99999"},
        {"6,5", "3"}, {"6", "2.5"}, {"sechs", "3"}, {"6", "2147483648"}, {"1e", "3"},
        {"6", "+"},   {"6", "25 "}, {"0,", "3"},    {"-", "3"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ComputePoisson(c.lambda, c.k)) << "'" << c.lambda << "' '" << c.k << "'";
}

// These inputs read correctly but cannot be computed. KindOf runs the call, and the test expects
// the kind of fault it reports. For λ = 1000, k = 1644 still works, while 1645 overflows.
TEST(ComputePoisson, ImpossibleInputsEndInTheirArithmeticFault) {
    const struct {
        const char* lambda;
        const char* k;
        FaultKind kind;
    } cases[] = {
        {"0", "5", FaultKind::FloatDivideByZero},
        {".", "5", FaultKind::FloatDivideByZero},
        {"0", "0", FaultKind::FloatDivideByZero},
        {"1e-5000", "2", FaultKind::FloatDivideByZero}, // reads as 0
        {"-1", "3", FaultKind::FloatInvalid},
        {"-0.5", "0", FaultKind::FloatInvalid},
        {"6", "-1", FaultKind::Range},
        {"0", "-1", FaultKind::Range},        // the factorial comes before λ is used
        {"6", "$FFFFFFFF", FaultKind::Range}, // -1 in two's complement
        {"1000", "1645", FaultKind::FloatOverflow},
        {"1e10", "500", FaultKind::FloatOverflow},
        {"1e5000", "3", FaultKind::FloatInvalid}, // beyond the range λ reads as infinity
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf([&] { ComputePoisson(c.lambda, c.k); }), c.kind) << c.lambda << " " << c.k;
}

} // namespace
} // namespace stochalon
