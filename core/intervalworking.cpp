// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/intervalworking.h"

#include "core/numbertext.h"

#include <algorithm>
#include <cmath>

namespace stochalon {

// Builds only the text of μ and σ from the moments the caller already computed. The factor 1 − p
// is taken from p's exact value, not from a rounded float, so its term is written as exactly as
// p's.
WorkingSteps MomentsWorking(std::uint32_t n, const ExactProbability& p, const BinomialMoments& moments,
                            const WorkingStyle& style) {
    const std::string pText = TermNumber(p, style.separator);
    const std::string qText = TermNumber(ExactProbability(1 - p.Exact()), style.separator);
    const std::string nText = std::to_string(n);
    WorkingSteps working;
    working.Line("μ = n · p = " + nText + " · " + pText + " " + EqualsNumber(moments.mean, style));
    working.Line("σ = √(n · p · (1 − p)) = √(" + nText + " · " + pText + " · " + qText + ") " +
                 EqualsNumber(moments.sigma, style));
    return working;
}

WorkingSteps SigmaWorking(std::uint32_t n, const ExactProbability& p, const SigmaIntervals& intervals,
                          const WorkingStyle& style) {
    // Clears the fault flags before the checked subtraction and addition below, so that a flag
    // left by earlier code is not reported as a fault of this working.
    checked::ClearFloatFaults();
    // The first two lines are exactly those of MomentsWorking, fed with the interval's own μ and
    // σ.
    WorkingSteps working = MomentsWorking(n, p, {intervals.mean, intervals.sigma}, style);
    const std::string pText = TermNumber(p, style.separator);
    const auto number = [&style](Extended x) { return WorkingNumber(x, style); };
    for (const SigmaInterval& interval : intervals.intervals) {
        const Extended low = checked::Sub(intervals.mean, interval.reach);
        const Extended high = checked::Add(intervals.mean, interval.reach);
        // "=" is written only when both μ and the reach appear in this style without rounding;
        // otherwise the line says "≈".
        const bool exact = WrittenExactly(intervals.mean, style) && WrittenExactly(interval.reach, style);
        // The real ends are clamped to 0 … n for display only: μ = 2 with reach 3,1 gives −1,1,
        // which is shown as 0.
        std::string line = "μ ± " + SigmaMultipleText(interval.rule.hundredths, style.separator) +
                           (exact ? " = " : " ≈ ") + number(intervals.mean) + " ± " + number(interval.reach) +
                           " ⇒ " + number(std::max<Extended>(0, low)) + " ≤ X ≤ " +
                           number(std::min<Extended>(n, high));
        // When no whole number lies between the ends, the line closes with a sentence and gives no
        // probability.
        if (!interval.range) {
            working.Line(line + ": Keine ganze Zahl liegt dazwischen.");
            continue;
        }
        // a and b are the whole ends found with the interval. The probability is the precomputed
        // one, and BetweenTerm writes it as an F-term.
        const auto [a, b] = *interval.range;
        working.Line(line + " ⇒ " + std::to_string(a) + " ≤ X ≤ " + std::to_string(b) + "; P(" +
                     std::to_string(a) + " ≤ X ≤ " + std::to_string(b) +
                     ") = " + BetweenTerm(n, pText, a, b) + " " + EqualsNumber(interval.probability, style));
    }
    return working;
}

WorkingSteps ConfidenceWorking(std::uint32_t n, std::uint32_t k, Extended gamma,
                               const ConfidenceIntervals& intervals, const WorkingStyle& style) {
    checked::ClearFloatFaults();
    const auto number = [&style](Extended x) { return WorkingNumber(x, style); };
    const std::string nText = std::to_string(n);
    // A checked division, so n = 0 raises a fault here instead of producing h.
    const Extended h = checked::Div(k, n);
    WorkingSteps working;
    working.Line("Punktschätzung: h = k/n = " + std::to_string(k) + "/" + nText + " " +
                 EqualsNumber(h, style));

    // The lookup uses exact equality with the table's long double values. Any γ that differs from
    // 0.90L, 0.95L or 0.99L in the last bit falls through to the exact quantile.
    const auto rounded = std::find_if(std::begin(kRoundedQuantiles), std::end(kRoundedQuantiles),
                                      [gamma](const RoundedQuantile& q) { return q.gamma == gamma; });
    const std::string gammaText = GeneralText(checked::Mul(gamma, 100), style.separator) + " %";
    const std::string exactC = GeneralText(intervals.c, style.separator);
    Extended c = intervals.c;
    // From here on the lines use the rounded c, for example 1,96. The exact c is shown only in
    // brackets.
    if (rounded != std::end(kRoundedQuantiles)) {
        c = rounded->c;
        working.Line("γ = " + gammaText + " ⇒ c = " + GeneralText(c, style.separator) +
                     " (gerundeter Wert der Schulbücher; genau: c = " + exactC + ")");
    } else {
        // For any other γ the quantile belongs to (1 + γ)/2, for example 0,9 for γ = 0,8, and it
        // is written with "≈".
        working.Line("γ = " + gammaText + " ⇒ c ≈ " + number(c) +
                     " (Quantil der Standardnormalverteilung zu (1 + γ)/2 = " +
                     GeneralText(checked::Div(checked::Add(1, gamma), 2), style.separator) +
                     "; genau: c = " + exactC + ")");
    }
    const std::string cText = WorkingNumber(c, style);
    const std::string hText = number(h);
    working.Line("Wilson: |h − p| ≤ c · √(p · (1 − p) / n): |" + hText + " − p| ≤ " + cText +
                 " · √(p · (1 − p) / " + nText + ")");
    working.Line("Quadriert: (" + hText + " − p)² ≤ " + cText + "² · p · (1 − p) / " + nText);
    // (1 + c²/n)·p² − (2h + c²/n)·p + h² ≤ 0, whose roots are Wilson's ends.
    const Extended t = checked::Div(checked::Mul(c, c), n);
    working.Line("⇔ (1 + c²/n) · p² − (2h + c²/n) · p + h² ≤ 0: " + number(checked::Add(1, t)) + " · p² − " +
                 number(checked::Add(checked::Mul(2, h), t)) + " · p + " + number(checked::Mul(h, h)) +
                 " ≤ 0");
    // The interval is solved here from the c that the lines show, so that its ends match the
    // numbers of the inequality above.
    const ProbabilityInterval wilson = WilsonInterval(n, k, c);
    working.Line("⇒ " + number(wilson.low) + " ≤ p ≤ " + number(wilson.high));
    // (1 − γ)/2 is each tail's share, 0,025 for γ = 0,95. The Clopper-Pearson ends are taken as
    // the caller computed them.
    const std::string outside = GeneralText(checked::Div(checked::Sub(1, gamma), 2), style.separator);
    working.Line("Clopper-Pearson: P(X ≥ " + std::to_string(k) + " | p = p₁) = " + outside + " und P(X ≤ " +
                 std::to_string(k) + " | p = p₂) = " + outside + " ⇒ p₁ " +
                 EqualsNumber(intervals.clopperPearson.low, style) + ", p₂ " +
                 EqualsNumber(intervals.clopperPearson.high, style));
    return working;
}

} // namespace stochalon
