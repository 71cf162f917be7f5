// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/quantile.h"

#include "core/binomialrange.h"
#include "core/binomialtails.h"
#include "core/monotonesearch.h"
#include "core/numbertext.h"
#include "core/questioninputs.h"

namespace stochalon {

QuantileProblems QuantileInputProblems(const QuantileInputs& inputs) {
    const RangeProblems range = RangeInputProblems({inputs.n, inputs.p, 0, 0, 0.5L});
    return {range.n, range.p, UnitProblem("q", inputs.q, {.zeroAllowed = true, .oneAllowed = true})};
}

Quantiles ComputeQuantiles(std::uint32_t n, const ExactProbability& p, const ExactProbability& q) {
    checked::ClearFloatFaults();
    const BinomialTails x(n, p);
    Quantiles quantiles;
    // A tail below the extended range reads as 0, so q = 1 would find a k before the end:
    // only F(n) and P(X ≥ 0) are 1.
    if (q.Exact() == 1) {
        quantiles.lower = n;
        quantiles.upper = 0;
    } else {
        quantiles.lower = *FirstHolding(0, n, [&](std::uint32_t k) { return x.AtMostReaches(k, q); });
        // P(X ≥ 0) = 1 reaches every q; the largest k is the one before the first that fails.
        const auto fails = FirstHolding(1, n, [&](std::uint32_t k) { return !x.AtLeastReaches(k, q); });
        quantiles.upper = fails ? *fails - 1 : n;
    }
    quantiles.atLower = x.AtMostTail(quantiles.lower);
    if (quantiles.lower > 0)
        quantiles.belowLower = x.AtMostTail(quantiles.lower - 1);
    quantiles.atUpper = x.AtLeastTail(quantiles.upper);
    quantiles.aboveUpper = x.AtLeastTail(quantiles.upper + 1);
    return quantiles;
}

std::vector<std::string> QuantileLines(const Quantiles& quantiles, char decimalSeparator) {
    const auto text = [decimalSeparator](const Tail& x) { return TailText(x, decimalSeparator); };
    // k − 1 is −1 for k = 0, where F is 0.
    const std::string below = quantiles.lower == 0 ? "−1" : std::to_string(quantiles.lower - 1);
    const std::string lower = std::to_string(quantiles.lower);
    const std::string upper = std::to_string(quantiles.upper);
    return {"k = " + lower + " (kleinstes k mit F(k) ≥ q)",
            "F(" + lower + ") = " + text(quantiles.atLower),
            "F(" + below + ") = " + text(quantiles.belowLower),
            "k = " + upper + " (größtes k mit P(X ≥ k) ≥ q)",
            "P(X ≥ " + upper + ") = " + text(quantiles.atUpper),
            "P(X ≥ " + std::to_string(quantiles.upper + 1) + ") = " + text(quantiles.aboveUpper)};
}

} // namespace stochalon
