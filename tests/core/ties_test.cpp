// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// Tails that equal a typed level exactly: 0,7² = 0,49, 0,1³ = 0,001. Extended precision
// rounds both sides and decides such a tie by chance; each answer here is the one the exact
// numbers give, with the printed neighbours agreeing with it.

#include "core/hypothesistest.h"
#include "core/minimumtrials.h"
#include "core/quantile.h"
#include "core/questioninputs.h"

#include <gtest/gtest.h>

namespace stochalon {
namespace {

// A probability as a field or an argument gives it.
ExactProbability Typed(const char* text) {
    return *ReadProbabilityText(text, "p").number;
}

TEST(Ties, TrialsCountATailEqualToBetaAsReachingIt) {
    const struct {
        TrialsQuestion question;
        const char *p, *beta;
        std::uint32_t k, n;
    } cases[] = {
        {TrialsQuestion::AtMost, "0,3", "0,49", 0, 2},                   // 0,7² = 0,49
        {TrialsQuestion::AtMost, "0,6", "0,16", 0, 2},                   // 0,4² = 0,16
        {TrialsQuestion::AtMost, "0,3", "0,343", 0, 3},                  // 0,7³
        {TrialsQuestion::AtLeast, "0,7", "0,91", 1, 2},                  // 1 − 0,3² = 0,91
        {TrialsQuestion::AtLeast, "0,9", "0,729", 3, 3},                 // 0,9³
        {TrialsQuestion::AtLeast, "1/2", "3/4", 1, 2},                   // 1 − (1/2)²
        {TrialsQuestion::AtMost, "1/6", "25/36", 0, 2},                  // (5/6)²
        {TrialsQuestion::AtLeast, "1/6", "0,9", 1, 13},                  // no tie: 1 − (5/6)¹³ ≈ 0,9065
        {TrialsQuestion::AtMost, "0,3", "0,49000000000000000001", 0, 1}, // just above the tie
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.p) + ", " + c.beta);
        const TrialsAnswer answer = FindTrials(c.question, Typed(c.p), c.k, Typed(c.beta));
        EXPECT_EQ(answer.outcome, TrialsAnswer::Outcome::Found);
        EXPECT_EQ(answer.n, c.n);
    }
}

TEST(Ties, QuantilesCountATailEqualToQAsReachingIt) {
    const struct {
        std::uint32_t n;
        const char *p, *q;
        std::uint32_t lower, upper;
    } cases[] = {
        {2, "0,3", "0,49", 0, 1}, // F(0) = 0,49
        {2, "0,6", "0,16", 0, 2}, // F(0) = 0,16; P(X ≥ 2) = 0,36
        {2, "0,7", "0,49", 1, 2}, // P(X ≥ 2) = 0,49
        {3, "1/3", "8/27", 0, 1}, // F(0) = (2/3)³; P(X ≥ 2) = 7/27 < 8/27 ≤ P(X ≥ 1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + ", " + c.p + ", " + c.q);
        const Quantiles quantiles = ComputeQuantiles(c.n, Typed(c.p), Typed(c.q));
        EXPECT_EQ(quantiles.lower, c.lower);
        EXPECT_EQ(quantiles.upper, c.upper);
    }
}

TEST(Ties, RejectionRegionsTakeATailEqualToTheLevel) {
    const struct {
        std::uint32_t n;
        const char *p, *alpha;
        std::optional<std::uint32_t> left, right, twoSidedLeft, twoSidedRight;
    } cases[] = {
        {3, "0,3", "0,027", std::nullopt, 3, std::nullopt, std::nullopt}, // P(X ≥ 3) = 0,3³
        {3, "0,9", "0,002", 0, std::nullopt, 0, std::nullopt},            // α/2 = 0,1³ = P(X = 0)
        {3, "0,9", "0,001", 0, std::nullopt, std::nullopt, std::nullopt},
        {2, "1/2", "1/2", 0, 2, 0, 2}, // P(X ≤ 0) = P(X ≥ 2) = 1/4 = α/2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + ", " + c.p + ", " + c.alpha);
        const RejectionRegions regions = ComputeRejectionRegions(c.n, Typed(c.p), Typed(c.alpha));
        const auto bound = [](const std::optional<TailRegion>& region) {
            return region ? std::optional(region->bound) : std::nullopt;
        };
        EXPECT_EQ(bound(regions.left), c.left);
        EXPECT_EQ(bound(regions.right), c.right);
        EXPECT_EQ(bound(regions.twoSidedLeft), c.twoSidedLeft);
        EXPECT_EQ(bound(regions.twoSidedRight), c.twoSidedRight);
    }
}

TEST(Ties, TheTestRejectsATailEqualToAlpha) {
    const HypothesisTest test = ComputeHypothesisTest(3, Typed("0,9"), Typed("0,001"), TestSide::Left);
    EXPECT_EQ(RejectionConditionText(test), "X ≤ 0");
    EXPECT_EQ(AcceptanceConditionText(test), "1 ≤ X ≤ 3");
}

// Certainty typed as a fraction is still certainty; a level that rounds to 1 in extended
// precision but is below it is not.
TEST(Ties, OneIsTestedOnTheExactValue) {
    EXPECT_EQ(FindTrials(TrialsQuestion::AtLeast, Typed("0,5"), 1, Typed("3/3")).outcome,
              TrialsAnswer::Outcome::Impossible);
    EXPECT_EQ(FindTrials(TrialsQuestion::AtMost, Typed("0,5"), 2, Typed("7/7")).n, 2u);
    const ExactProbability almostOne = Typed("0,99999999999999999999999");
    ASSERT_EQ(almostOne.Value(), 1);
    EXPECT_EQ(FindTrials(TrialsQuestion::AtLeast, Typed("0,5"), 1, almostOne).n, 77u);
    EXPECT_EQ(ComputeQuantiles(100, Typed("0,5"), Typed("1")).lower, 100u);
    EXPECT_EQ(ComputeQuantiles(100, Typed("0,5"), almostOne).lower, 95u);
}

} // namespace
} // namespace stochalon
