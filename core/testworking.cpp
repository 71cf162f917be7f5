// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/testworking.h"

#include "core/rationaltext.h"

#include "core/searchworking.h"

namespace stochalon {
namespace {

// Each side's trial at its level, the two-sided test's under a heading each, then the rule.
WorkingSteps SideSearches(std::uint32_t n, const ExactProbability& p, const ExactProbability& alpha,
                          TestSide side, const std::optional<TailRegion>& low,
                          const std::optional<TailRegion>& high, const WorkingStyle& style) {
    WorkingSteps working;
    // For the two-sided test, each side is searched at half the level under its own heading;
    // one-sided tests search only their side at the full α.
    if (side == TestSide::TwoSided) {
        // The halving is done on the exact value, so α = 1/20 gives exactly 1/40 and the heading
        // shows that number, not a rounded binary one.
        const NamedLevel half{"α/2", ExactProbability(alpha.Exact() / 2)};
        working.Heading("Linke Seite, α/2 = " + ExactText(half.value.Exact(), style.separator) + ":");
        working.Append(LeftRegionSearch(n, p, half, low, style));
        working.Heading("Rechte Seite, α/2 = " + ExactText(half.value.Exact(), style.separator) + ":");
        working.Append(RightRegionSearch(n, p, half, high, style));
    } else if (side == TestSide::Left) {
        working.Append(LeftRegionSearch(n, p, {"α", alpha}, low, style));
    } else {
        working.Append(RightRegionSearch(n, p, {"α", alpha}, high, style));
    }
    // The rule is built from the same optional regions the searches were given, so a side that is
    // absent or passed as nullopt does not appear in it.
    working.Line(DecisionRule(low, high));
    return working;
}

std::string FirstKindError(const HypothesisTest& test, const ExactProbability& p0,
                           const WorkingStyle& style) {
    // With neither side in the rejection region, the error is 0 and no formula is written.
    if (!test.low && !test.high)
        return "Fehler 1. Art: 0, denn der Ablehnungsbereich ist leer.";
    const std::string p = TermNumber(p0, style.separator);
    std::string terms, values;
    if (test.low) {
        terms = FTerm(test.n, p, test.low->bound);
        values = WorkingNumber(test.low->probability, style);
    }
    if (test.high) {
        // The right region X ≥ bound is written through its complement: with n = 100 and bound 60
        // this gives "1 − F(100; p; 59)"; the widening to int64 keeps bound − 1 from wrapping at
        // bound 0.
        const std::string high = "1 − " + FTerm(test.n, p, std::int64_t{test.high->bound} - 1);
        terms += terms.empty() ? high : " + " + high;
        values += (values.empty() ? "" : " + ") + WorkingNumber(test.high->probability, style);
    }
    // Only a two-sided test shows the rounded parts summed ("≈ a + b") before the total; with one
    // side the term is followed directly by the total from EqualsNumber.
    const std::string sum = test.low && test.high ? " ≈ " + values + " " : " ";
    return "Fehler 1. Art: P(" + RejectionConditionText(test) + " | p = " + p + ") = " + terms + sum +
           EqualsNumber(test.firstKindError, style);
}

} // namespace

std::string DecisionRule(const std::optional<TailRegion>& low, const std::optional<TailRegion>& high) {
    if (!low && !high)
        return "Entscheidungsregel: Der Ablehnungsbereich ist leer; H₀ wird bei keinem Ergebnis abgelehnt.";
    return "Entscheidungsregel: Ist " + RegionBoundsText(low, high) +
           ", wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt.";
}

WorkingSteps RejectionRegionsWorking(std::uint32_t n, const ExactProbability& p,
                                     const ExactProbability& alpha, const RejectionRegions& regions,
                                     const WorkingStyle& style) {
    const std::string alphaText = ExactText(alpha.Exact(), style.separator);
    WorkingSteps working;
    working.Heading("Linksseitig, α = " + alphaText + ":");
    // Each case passes only its own regions and nullopt for the other side, so the rule written
    // under each heading names only that case's region.
    working.Append(SideSearches(n, p, alpha, TestSide::Left, regions.left, std::nullopt, style));
    working.Heading("Rechtsseitig, α = " + alphaText + ":");
    working.Append(SideSearches(n, p, alpha, TestSide::Right, std::nullopt, regions.right, style));
    working.Heading("Beidseitig, α = " + alphaText + ":");
    working.Append(
        SideSearches(n, p, alpha, TestSide::TwoSided, regions.twoSidedLeft, regions.twoSidedRight, style));
    return working;
}

WorkingSteps HypothesisTestWorking(const HypothesisTest& test, const ExactProbability& p0,
                                   const ExactProbability& alpha, TestSide side,
                                   const std::optional<ErrorsAtP1>& atP1, const WorkingStyle& style) {
    // The test's own regions drive the trial, so the working shows the same boundaries the test
    // computed at p₀.
    WorkingSteps working = SideSearches(test.n, p0, alpha, side, test.low, test.high, style);
    working.Line(FirstKindError(test, p0, style));
    if (atP1) {
        const std::string p1 = TermNumber(atP1->p1, style.separator);
        // β is the probability of the acceptance region at p₁; BetweenTerm leaves out the F-terms
        // that are 0 or 1, for example "1 − F(n; p₁; a − 1)" when the region reaches n.
        working.Line("Fehler 2. Art: β = P(" + AcceptanceConditionText(test) + " | p = " + p1 +
                     ") = " + BetweenTerm(test.n, p1, test.acceptance.first, test.acceptance.last) + " " +
                     EqualsNumber(atP1->errors.beta, style));
        // The power is shown from atP1->errors.power as given, not recomputed from β here.
        working.Line("Güte: 1 − β " + EqualsNumber(atP1->errors.power, style));
    }
    return working;
}

} // namespace stochalon
