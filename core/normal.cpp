// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normal.h"

#include "core/exponential.h"
#include "core/numbertext.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace stochalon {

using namespace checked;

namespace {

// The lower limit of the integration for the usual inputs.
constexpr Extended kUsualLowerLimit = -200;
// The lower limit lies at least this many standard deviations below μ: the mass below it
// is about 10^-4886, far beyond the 15 digits shown.
constexpr Extended kLowerLimitDeviations = 150;
// The node counter is a 32-bit signed integer.
constexpr Extended kMaxIntervals = 2147483647;

// √(2π): the extended square root of the extended value nearest 2π.
const Extended kRootTwoPi = std::sqrt(6.283185307179586477L);

// The exponent −½·d²/σ² of the term of a node at distance d = t − μ, each step rounded
// in extended precision. Not checked here, nor in NodeTerm: they run millions of times,
// and the fault flags stay set until read.
Extended Exponent(Extended d, Extended sigma) {
    return d * d * -0.5L / (sigma * sigma);
}

// The term of a node with Simpson weight w: the standard normal density of d/σ without
// the factor 1/σ.
Extended NodeTerm(Extended d, Extended sigma, int weight) {
    const Extended v = ExpOfNonPositive(Exponent(d, sigma));
    return weight == 1 ? v / kRootTwoPi : v * weight / kRootTwoPi;
}

// The even number of intervals for `span` at `nodeDensity` nodes per unit length: the
// smallest even number ≥ span·N, at least 2. More than the node counter can count is an
// integer overflow, also when span·N leaves the extended range.
std::int32_t IntervalCount(Extended span, std::int32_t nodeDensity) {
    const Extended wanted = span * nodeDensity; // unchecked, as the span
    // The smallest even number ≥ wanted exceeds kMaxIntervals exactly when wanted > kMaxIntervals − 1.
    if (!(wanted <= kMaxIntervals - 1))
        RaiseIntegerOverflow();
    return std::max(2, 2 * static_cast<std::int32_t>(std::ceil(wanted / 2)));
}

} // namespace

Extended IntegrateNormal(Extended x, Extended mu, Extended sigma, std::int32_t nodeDensity) {
    ClearFloatFaults();
    CheckRange(nodeDensity, kMinNodeDensity, kMaxNodeDensity);
    // No density to integrate. The first node term, at −200, would divide e < 0 by σ² = 0,
    // or 0 by 0 when μ lies on that node.
    if (sigma == 0)
        RaiseFloatFault(mu == kUsualLowerLimit ? kInvalidFlag : kDivideByZeroFlag);

    const Extended deviation = std::fabs(sigma);
    const Extended lower = std::min(kUsualLowerLimit, Sub(mu, Mul(kLowerLimitDeviations, deviation)));
    if (x <= lower)
        return 0;
    // Unchecked: an infinite span is an interval count beyond the counter, and a finite
    // one leaves no fault behind.
    const Extended span = x - lower;
    const std::int32_t intervals = IntervalCount(span, nodeDensity);
    const Extended h = Div(span, intervals);

    // Nodes formed by multiplication, so that they do not drift; their distance from μ
    // grows with j.
    const auto distance = [&](std::int32_t j) { return lower + j * h - mu; };
    // The two ends first: they are the nodes farthest from μ, so every fault that a node
    // can raise shows here, as it would in a sum node by node.
    const Extended first = Checked(NodeTerm(distance(0), sigma, 1));
    const Extended last = Checked(NodeTerm(distance(intervals), sigma, 1));

    // Inner nodes whose exponent lies below kExpVanishesBelow add exactly 0. The exponent
    // rises with j up to μ and falls after it, step by rounded step, so the others form one
    // run of indices, found by bisection.
    const auto vanishes = [&](Extended d) { return Exponent(d, sigma) < kExpVanishesBelow; };
    const auto inner = std::views::iota(1, intervals);
    const auto near = std::ranges::partition_point(inner, [&](std::int32_t j) {
        const Extended d = distance(j);
        return d < 0 && vanishes(d);
    });
    const auto beyond =
        std::ranges::partition_point(std::ranges::subrange(near, inner.end()), [&](std::int32_t j) {
            const Extended d = distance(j);
            return d <= 0 || !vanishes(d);
        });

    Extended sum = first;
    for (auto j = near; j != beyond; ++j)
        sum += NodeTerm(distance(*j), sigma, *j % 2 == 1 ? 4 : 2);
    sum = Checked(sum + last);
    return Div(Mul(sum, h), Mul(deviation, 3));
}

std::optional<Extended> ComputeNormal(const NormalInputs& inputs, std::int32_t nodeDensity) {
    // The faults of the integration come first, as IntegrateNormal reports them.
    const Extended phi = IntegrateNormal(inputs.x, inputs.mu, inputs.sigma, nodeDensity);
    const Extended sigma = std::fabs(inputs.sigma);
    const Extended step = 1.0L / nodeDensity;
    // Node positions near μ are exact to about |μ|·2^-63; 2^33·|σ| keeps that error below
    // 2^-30 of a standard deviation.
    constexpr Extended kPositionsPerDeviation = 8589934592.0L; // 2^33
    if (step > sigma || std::fabs(inputs.mu) > kPositionsPerDeviation * sigma)
        return std::nullopt;
    return phi;
}

std::optional<NormalInputs> ReadNormalInputs(std::string_view x, std::string_view mu,
                                             std::string_view sigma) {
    // All three are read before any of them is tested.
    const Parsed<Extended> parsed[] = {ParseReal(x), ParseReal(mu), ParseReal(sigma)};
    for (const auto& number : parsed)
        if (!number.ok())
            return std::nullopt;
    return NormalInputs{parsed[0].value, parsed[1].value, parsed[2].value};
}

} // namespace stochalon
