// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normalapproximation.h"

#include "core/numbertext.h"

#include <cmath>

namespace stochalon {
namespace {

// One piece [lo; hi] of the event under N(μ; σ²), widened by `half` on each side, as a
// value and as its formula.
struct Term {
    Extended value;
    std::string formula;
};

// Widens the piece by `half` on each side and takes its probability under the normal distribution;
// the formula drops the missing Φ for an unbounded end, so (−∞; b] gives only Φ(b…) and [a; ∞)
// gives "1 − Φ(a…)". With half 0,5 the piece [40; 60] becomes [39,5; 60,5], and the texts show "60
// + 0,5" and "40 − 0,5".
Term NormalTerm(const Distribution& normal, const Piece& piece, Extended half, Extended mean, Extended sigma,
                char separator) {
    const auto phi = [&](Extended end, const std::string& shift) {
        return "Φ((" + GeneralText(end, separator) + shift + " − " + ShortText(mean, separator) + ")/" +
               ShortText(sigma, separator) + ")";
    };
    // Built with the caller's separator, so the shift reads "0,5" or "0.5" like the other numbers
    // in the formula.
    const std::string halfText = std::string("0") + separator + "5";
    // With half 0, both shifts are empty, so the uncorrected formula shows the bare ends.
    const std::string up = half > 0 ? " + " + halfText : "";
    const std::string down = half > 0 ? " − " + halfText : "";
    // The widened piece is evaluated, while the formula is written from the unwidened ends plus
    // the shift texts.
    const Piece widened{piece.lo - half, piece.hi + half};
    const Extended value = EventProbability(normal, {widened});
    if (std::isinf(piece.lo))
        return {value, phi(piece.hi, up)};
    if (std::isinf(piece.hi))
        return {value, "1 − " + phi(piece.lo, down)};
    return {value, phi(piece.hi, up) + " − " + phi(piece.lo, down)};
}

// Adds the terms of all pieces of the event, joining their formulas with " + ". Each formula is
// bracketed only when the event has more than one piece, so a single piece keeps its "1 − Φ(…)"
// without parentheses.
Term EventTerm(const Distribution& normal, const std::vector<Piece>& event, Extended half, Extended mean,
               Extended sigma, char separator) {
    Term sum{0, ""};
    for (const Piece& piece : event) {
        const Term term = NormalTerm(normal, piece, half, mean, sigma, separator);
        sum.value += term.value;
        sum.formula +=
            (sum.formula.empty() ? "" : " + ") + (event.size() > 1 ? "(" + term.formula + ")" : term.formula);
    }
    return sum;
}

} // namespace

NormalApproximation ApproximateNormally(const Distribution& distribution, const Question& question,
                                        bool withPoisson, char separator) {
    NormalApproximation result;
    result.mean = distribution.Mean();
    result.sigma = distribution.Sigma();
    // Both approximations and the Poisson value are taken over this same list of pieces, so they
    // answer the same event as the exact value.
    const std::vector<Piece> event = EventOf(question, true);
    result.exact = EventProbability(distribution, event);
    // The normal distribution shares the discrete one's mean and σ, which the formulas also print.
    const std::unique_ptr<Distribution> normal = MakeNormal(result.mean, result.sigma);
    // Half 0,5 is the continuity correction; the next line repeats the sum with half 0 for the
    // uncorrected value.
    const Term corrected = EventTerm(*normal, event, 0.5L, result.mean, result.sigma, separator);
    const Term uncorrected = EventTerm(*normal, event, 0, result.mean, result.sigma, separator);
    // The separately evaluated pieces are summed, and the sum can exceed 1; the cap keeps the
    // shown value a probability.
    result.corrected = std::min<Extended>(corrected.value, 1);
    result.correctedFormula = corrected.formula;
    result.uncorrected = std::min<Extended>(uncorrected.value, 1);
    result.uncorrectedFormula = uncorrected.formula;
    if (withPoisson) {
        result.poisson = EventProbability(*MakePoisson(result.mean), event);
    }
    // A σ within the extended rounding of 3 is 3: 100 trials with p = 0,1 give 3 exactly,
    // which the binary rounding of 0,1 lifts a little.
    result.laplace = result.sigma > 3 + 1e-15L;
    return result;
}

std::string LaplaceVerdict(const NormalApproximation& approximation, char separator) {
    // Two decimals, and more where two would round a σ that is not 3 to "3", up to the digits
    // the condition is decided with.
    const Extended sigma = approximation.sigma;
    int decimals = 2;
    // Adds decimals while the rounded σ still reads as 3, up to 15. For σ = 3,004: at 2 decimals
    // both read "3,00", at 3 decimals "3,004" differs, so three decimals are shown. A σ exactly 3
    // runs the loop to 15.
    while (decimals < 15 && FixedText(sigma, 0, decimals) == FixedText(3, 0, decimals))
        ++decimals;
    const std::string text = RoundedText(sigma, decimals, separator);
    return approximation.laplace ? "σ = " + text + " > 3: die Näherung ist brauchbar"
                                 : "σ = " + text + " ≤ 3: die Näherung ist nicht brauchbar";
}

std::vector<std::string> ApproximationLines(const NormalApproximation& approximation,
                                            const Question& question, char separator,
                                            ApproximationStyle style) {
    const bool window = style == ApproximationStyle::Window;
    const auto value = [separator, window](Extended x) {
        return window ? ShortText(x, separator) : GeneralText(x, separator);
    };
    // The window leaves the formulas to its working (core/questionworking) and says beside
    // each approximation how far it is from the exact value.
    const auto formula = [window](const std::string& text) { return window ? std::string() : text + " = "; };
    // In the window, appends the signed distance from the exact value: "−" when the approximation
    // lies below it, "+" above, and no sign when equal.
    const auto approximated = [&](Extended x) {
        if (!window)
            return value(x);
        const Extended deviation = x - approximation.exact;
        const std::string magnitude = ShortText(std::fabs(deviation), separator);
        return value(x) + " (Abweichung " + (deviation < 0 ? "−" : (deviation > 0 ? "+" : "")) + magnitude +
               ")";
    };
    std::vector<std::string> lines{
        "exakt: " + EventText(question, separator) + " = " + value(approximation.exact),
        "Normalverteilung mit Stetigkeitskorrektur: " + formula(approximation.correctedFormula) +
            approximated(approximation.corrected),
        "Normalverteilung ohne Stetigkeitskorrektur: " + formula(approximation.uncorrectedFormula) +
            approximated(approximation.uncorrected)};
    // The Poisson line appears only when ApproximateNormally was asked for it; it names the
    // variable Y.
    if (approximation.poisson)
        lines.push_back("Poissonverteilung mit λ = n·p = " + GeneralText(approximation.mean, separator) +
                        ": " + EventText(question, separator, "Y") + " = " +
                        approximated(*approximation.poisson));
    // The window ends with LaplaceVerdict's sentence; the command writes the condition with all of
    // σ's digits instead.
    if (window) {
        lines.push_back(LaplaceVerdict(approximation, separator));
        return lines;
    }
    const std::string sigma = "Laplace-Bedingung: σ = " + value(approximation.sigma);
    lines.push_back(approximation.laplace ? sigma + " > 3 (erfüllt)" : sigma + " ≤ 3 (nicht erfüllt)");
    return lines;
}

} // namespace stochalon
