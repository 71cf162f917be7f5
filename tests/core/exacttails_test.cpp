// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// Exact binomial tails: the ties of typed levels that extended precision decides by its
// rounding, a term-by-term sum to check the splitting against, and the decision that
// falls back on the exact tail only near a tie.

#include "core/binomialtails.h"
#include "core/exacttails.h"
#include "core/exacttext.h"

#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace stochalon {
namespace {

// −1, 0 or +1, printable.
int Sign(std::strong_ordering order) {
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

Rational Exact(const char* text) {
    std::optional<std::string> problem;
    const std::optional<Rational> value = ReadExactText(text, "x", problem);
    EXPECT_TRUE(value) << text;
    return value.value_or(Rational());
}

enum class Side { AtMost, AtLeast };
// The level as the search compares it: as typed, halved (the two-sided test's α/2), or its
// complement (a search compares P(X ≥ k) ≥ β > ½ as P(X ≤ k − 1) ≤ 1 − β).
enum class Level { AsTyped, Half, Complement };

Extended ExtendedTail(Side side, std::uint32_t n, const Rational& p, std::uint32_t k) {
    const BinomialTails tails(n, p.ToExtended());
    return side == Side::AtMost ? tails.AtMost(k) : tails.AtLeast(k);
}

// At the boundary of each command's answer the tail equals the level exactly; one step
// further it is strictly on the other side. Extended precision answers these commands wrongly.
TEST(ExactTails, DecideTheTiesOfTypedLevels) {
    const struct {
        const char* command;
        const char* answer;
        Side side;
        std::uint32_t n;
        const char* p;
        std::uint32_t k;
        const char* typed;
        Level level;
        int expected;
    } cases[] = {
        // The largest n with P(X ≤ 0) ≥ β: 0,7² = 0,49, 0,7³ = 0,343.
        {"hoechstens 0,3 0 0,49", "n = 2", Side::AtMost, 2, "0,3", 0, "0,49", Level::AsTyped, 0},
        {"hoechstens 0,3 0 0,49", "n = 2", Side::AtMost, 3, "0,3", 0, "0,49", Level::AsTyped, -1},
        {"hoechstens 0,6 0 0,16", "n = 2", Side::AtMost, 2, "0,6", 0, "0,16", Level::AsTyped, 0},
        {"hoechstens 0,3 0 0,343", "n = 3", Side::AtMost, 3, "0,3", 0, "0,343", Level::AsTyped, 0},
        {"hoechstens 0,3 0 0,343", "n = 3", Side::AtMost, 4, "0,3", 0, "0,343", Level::AsTyped, -1},
        // The smallest n with P(X ≥ k) ≥ β: 1 − 0,3² = 0,91, 0,9³ = 0,729; β > ½ is compared
        // on the other side, P(X ≤ 0) = 0,3² against 0,09, P(X ≤ 2) = 0,271 against 0,271.
        {"mindestens 0,7 1 0,91", "n = 2", Side::AtLeast, 2, "0,7", 1, "0,91", Level::AsTyped, 0},
        {"mindestens 0,7 1 0,91", "n = 2", Side::AtMost, 2, "0,7", 0, "0,91", Level::Complement, 0},
        {"mindestens 0,7 1 0,91", "n = 2", Side::AtLeast, 1, "0,7", 1, "0,91", Level::AsTyped, -1},
        {"mindestens 0,9 3 0,729", "n = 3", Side::AtLeast, 3, "0,9", 3, "0,729", Level::AsTyped, 0},
        {"mindestens 0,9 3 0,729", "n = 3", Side::AtMost, 3, "0,9", 2, "0,729", Level::Complement, 0},
        // The smallest k with F(k) ≥ q, the largest k with P(X ≥ k) ≥ q.
        {"quantil 2 0,3 0,49", "k = 0 (kleinstes)", Side::AtMost, 2, "0,3", 0, "0,49", Level::AsTyped, 0},
        {"quantil 2 0,6 0,16", "k = 0 (kleinstes)", Side::AtMost, 2, "0,6", 0, "0,16", Level::AsTyped, 0},
        {"quantil 2 0,7 0,49", "k = 2 (größtes)", Side::AtLeast, 2, "0,7", 2, "0,49", Level::AsTyped, 0},
        // Rejection regions: the largest k with P(X ≤ k) ≤ α, the smallest with P(X ≥ k) ≤ α.
        {"hypothesentest 3 0,9 0,001 links 0,5", "X ≤ 0", Side::AtMost, 3, "0,9", 0, "0,001", Level::AsTyped,
         0},
        {"hypothesentest 3 0,9 0,001 links 0,5", "X ≤ 0", Side::AtMost, 3, "0,9", 1, "0,001", Level::AsTyped,
         1},
        {"ablehnungsbereich 3 0,9 0,002", "beidseitig: X ≤ 0", Side::AtMost, 3, "0,9", 0, "0,002",
         Level::Half, 0},
        {"ablehnungsbereich 3 0,3 0,027", "rechts: X ≥ 3", Side::AtLeast, 3, "0,3", 3, "0,027",
         Level::AsTyped, 0},
        {"ablehnungsbereich 3 0,3 0,027", "rechts: X ≥ 3", Side::AtLeast, 3, "0,3", 2, "0,027",
         Level::AsTyped, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " → " + c.answer + ", n = " + std::to_string(c.n) +
                     ", k = " + std::to_string(c.k));
        const Rational p = Exact(c.p);
        const Rational typed = Exact(c.typed);
        const Rational q = c.level == Level::AsTyped ? typed : c.level == Level::Half ? typed / 2 : 1 - typed;
        const Extended approx = ExtendedTail(c.side, c.n, p, c.k);
        if (c.side == Side::AtMost) {
            EXPECT_EQ(Sign(CompareAtMostExactly(c.n, p, c.k, q)), c.expected);
            EXPECT_EQ(Sign(CompareAtMost(c.n, p, c.k, q, approx)), c.expected);
        } else {
            EXPECT_EQ(Sign(CompareAtLeastExactly(c.n, p, c.k, q)), c.expected);
            EXPECT_EQ(Sign(CompareAtLeast(c.n, p, c.k, q, approx)), c.expected);
        }
    }
}

// Σ C(n,i)·p^i·(1−p)^(n−i) over i ≤ k, term by term in Rationals.
Rational SummedAtMost(std::uint32_t n, const Rational& p, std::uint32_t k) {
    Rational sum;
    Rational coefficient = 1;
    for (std::uint32_t i = 0; i <= std::min(k, n); ++i) {
        Rational term = coefficient;
        for (std::uint32_t j = 0; j < i; ++j)
            term *= p;
        for (std::uint32_t j = i; j < n; ++j)
            term *= 1 - p;
        sum += term;
        coefficient = coefficient * Rational(n - i) / Rational(i + 1);
    }
    return sum;
}

// Every k of small n, both sides of the switch to the shorter sum, and p at its ends.
TEST(ExactTails, AgreeWithTheSumTermByTerm) {
    for (const char* pText : {"0", "1/6", "0,3", "1/2", "0,987654321", "1"}) {
        const Rational p = Exact(pText);
        for (const std::uint32_t n : {1u, 2u, 7u, 40u}) {
            for (std::uint32_t k = 0; k <= n + 1; ++k) {
                SCOPED_TRACE(std::string("p = ") + pText + ", n = " + std::to_string(n) +
                             ", k = " + std::to_string(k));
                const Rational atMost = SummedAtMost(n, p, k);
                EXPECT_EQ(ExactAtMost(n, p, k), atMost);
                EXPECT_EQ(ExactAtLeast(n, p, k + 1), 1 - atMost);
                EXPECT_EQ(Sign(CompareAtMostExactly(n, p, k, atMost)), 0);
            }
        }
    }
}

TEST(ExactTails, KeepEveryDigitAtTheLargestN) {
    // An odd number of fair trials splits exactly in halves.
    EXPECT_EQ(ExactAtMost(15999, Rational(1, 2), 7999), Rational(1, 2));
    EXPECT_EQ(ExactAtLeast(15999, Rational(1, 2), 8000), Rational(1, 2));
    // p of 17 digits: the two sides of k meet exactly, and agree with extended precision
    // well inside the library margin the decision assumes.
    const Rational p = Exact("0,12345678901234567");
    for (const std::uint32_t k : {1500u, 1975u, 9000u}) {
        SCOPED_TRACE(k);
        const Rational atMost = ExactAtMost(16000, p, k);
        EXPECT_EQ(atMost + ExactAtLeast(16000, p, k + 1), 1);
        const Extended exact = atMost.ToExtended();
        EXPECT_LE(std::fabs(ExtendedTail(Side::AtMost, 16000, p, k) - exact),
                  kTailLibraryMargin * 1e-3L * exact);
    }
}

// A level equal to a tail with a denominator of thousands of digits is found equal, however
// the extended tail rounds: also for p close to 1, where the rounding of p moves P(X ≤ k) most.
TEST(ExactTails, FindALevelEqualToTheTail) {
    const struct {
        std::uint32_t n;
        const char* p;
        std::uint32_t k;
    } cases[] = {{1000, "0,3", 290}, {1000, "0,999", 990}, {16000, "1/6", 2700}, {500, "0,99999999", 499}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.p) + ", k = " + std::to_string(c.k));
        const Rational p = Exact(c.p);
        const Rational tail = ExactAtMost(c.n, p, c.k);
        const Extended approx = ExtendedTail(Side::AtMost, c.n, p, c.k);
        const Rational nudge = tail * Rational(1, 1'000'000'000'000'000'000);
        EXPECT_EQ(Sign(CompareAtMost(c.n, p, c.k, tail, approx)), 0);
        EXPECT_EQ(Sign(CompareAtMost(c.n, p, c.k, tail + nudge, approx)), -1);
        EXPECT_EQ(Sign(CompareAtMost(c.n, p, c.k, tail - nudge, approx)), 1);
        const Rational upper = 1 - tail;
        const Extended upperApprox = ExtendedTail(Side::AtLeast, c.n, p, c.k + 1);
        EXPECT_EQ(Sign(CompareAtLeast(c.n, p, c.k + 1, upper, upperApprox)), 0);
    }
}

// Clearly apart, the extended tail decides alone: a deliberately wrong one shows it.
TEST(ExactTails, LeaveClearCasesToExtendedPrecision) {
    const Rational p(3, 10);
    EXPECT_EQ(Sign(CompareAtMost(2, p, 0, Exact("0,49"), 0.5L)), 1);
    EXPECT_EQ(Sign(CompareAtMost(2, p, 0, Exact("0,49"), 0.49L * (1 + 1e-14L))), 0);
    EXPECT_EQ(Sign(CompareAtLeast(2, p, 1, Exact("0,51"), 0.5L)), -1);
}

// The decision runs inside the searches' checked arithmetic: a flag it left would be taken
// for a fault of the next checked step. p = 1 and p that rounds to 1 leave 1 − p = 0.
TEST(ExactTails, LeaveNoFloatingPointFlag) {
    for (const char* p : {"1", "0,99999999999999999999999", "1e-4000"}) {
        SCOPED_TRACE(p);
        checked::ClearFloatFaults();
        (void)CompareAtMost(10, Exact(p), 3, Rational(1, 2), 0.5L);
        (void)CompareAtLeast(10, Exact(p), 3, Rational(1, 2), 0.5L);
        EXPECT_EQ(checked::FaultFlags(), 0u);
    }
}

TEST(ExactTails, StayWithinTheirBudget) {
    EXPECT_TRUE(ExactTailsFeasible(16000, Exact("1e-78")));
    EXPECT_FALSE(ExactTailsFeasible(16000, Exact("1e-79")));
    EXPECT_FALSE(ExactTailsFeasible(16001, Rational(1, 2)));
    EXPECT_EQ(KindOf([] { (void)ExactAtMost(16001, Rational(1, 2), 3); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { (void)ExactAtLeast(10, Rational(-1, 2), 3); }), FaultKind::Range);
    EXPECT_EQ(KindOf([] { (void)ExactAtLeast(10, Rational(3, 2), 3); }), FaultKind::Range);
    // Beyond the budget a near tie is left to extended precision, as before.
    const Rational half(1, 2);
    EXPECT_EQ(Sign(CompareAtMost(20001, half, 10000, half, 0.5L)), 0);
    EXPECT_EQ(Sign(CompareAtMost(20001, half, 10000, half, 0.5L + 1e-19L)), 1);
}

} // namespace
} // namespace stochalon
