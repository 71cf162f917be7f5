// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/confidenceinterval.h"

#include "core/binomialrange.h"
#include "core/boosterrors.h"
#include "core/numbertext.h"
#include "core/questioninputs.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/normal.hpp>

#include <cmath>

namespace stochalon {
namespace {

using Binomial = boost::math::binomial_distribution<Extended, BoostFaultPolicy>;

// The lower end of the school interval for k hits: the smaller root of
// (1 + c²/n)·p² − (2k/n + c²/n)·p + (k/n)² = 0, taken as (k/n)² / (the larger root times
// the leading coefficient), so that it keeps its digits near 0 and is exactly 0 for k = 0.
Extended WilsonLow(std::uint32_t n, std::uint32_t k, Extended c) {
    // No hits: the root is 0, also for c = 0 (γ near 0), where the quotient would be 0/0.
    if (k == 0)
        return 0;
    const Extended share = checked::Div(k, n);
    const Extended t = checked::Div(checked::Mul(c, c), n);
    const Extended spread = checked::Add(checked::Mul(share, checked::Sub(1, share)), checked::Div(t, 4));
    const Extended half = checked::Mul(c, std::sqrt(checked::Div(spread, n)));
    return checked::Div(checked::Mul(share, share),
                        checked::Add(checked::Add(share, checked::Div(t, 2)), half));
}

} // namespace

ConfidenceProblems ConfidenceInputProblems(const ConfidenceInputs& inputs) {
    ConfidenceProblems problems;
    problems.n = RangeInputProblems({inputs.n, 0.5L, 0, 0, 0.5L}).n;
    if (!problems.n)
        problems.k = WholeProblem("k", inputs.k, 0, inputs.n, "n");
    problems.gamma = UnitProblem("γ", inputs.gamma, {});
    return problems;
}

ConfidenceIntervals ComputeConfidenceIntervals(std::uint32_t n, std::uint32_t k, Extended gamma) {
    checked::ClearFloatFaults();
    // 1 − γ is exact for γ ≥ ½; each side gets half of it.
    const Extended outside = checked::Div(checked::Sub(1, gamma), 2);
    ConfidenceIntervals intervals;
    intervals.clopperPearson = FromBoost([&] {
        return ProbabilityInterval{Binomial::find_lower_bound_on_p(n, k, outside),
                                   Binomial::find_upper_bound_on_p(n, k, outside)};
    });
    intervals.c = FromBoost([&] {
        return quantile(complement(boost::math::normal_distribution<Extended, BoostFaultPolicy>(), outside));
    });
    intervals.wilson = WilsonInterval(n, k, intervals.c);
    return intervals;
}

ProbabilityInterval WilsonInterval(std::uint32_t n, std::uint32_t k, Extended c) {
    // By symmetry the upper end for k hits is 1 − the lower end for n − k: exactly 1 for k = n.
    return {WilsonLow(n, k, c), checked::Sub(1, WilsonLow(n, n - k, c))};
}

std::vector<std::string> ConfidenceLines(const ConfidenceIntervals& intervals, char decimalSeparator) {
    const auto text = [decimalSeparator](Extended x) { return GeneralText(x, decimalSeparator); };
    const auto interval = [&](const ProbabilityInterval& range) {
        return std::string("[").append(text(range.low)).append(" ; ").append(text(range.high)).append("]");
    };
    return {"Clopper-Pearson: " + interval(intervals.clopperPearson), "Wilson: " + interval(intervals.wilson),
            "c = " + text(intervals.c)};
}

} // namespace stochalon
