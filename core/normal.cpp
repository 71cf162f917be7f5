// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normal.h"

#include "core/binomial.h"
#include "core/exponential.h"
#include "core/numbertext.h"

#include <boost/math/distributions/normal.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace stochalon {

using namespace checked;

namespace {

// Where the integration starts and ends, in standard deviations z = d/σ, and why nothing
// beyond adds a digit. φ is the standard normal density, Q(t) = 1 − Φ(t) its upper tail;
// for t > 0 the tail lies between Mills' bounds t/(1 + t²)·φ(t) < Q(t) < φ(t)/t.
//
// Above: the grid ends at min(x, μ + 40σ). The mass above 40σ is Q(40) < φ(40)/40 < 10^-349,
// and the result then is at least 1/2: counted as zero.
constexpr Extended kUpperDeviations = 40;
//
// Below, with z_x = (x − μ)/σ the end of the integral: the mass below the start must stay
// under 2^-70 (8.5·10^-22) of the result Φ(z_x).
//  - z_x ≥ −1: start √101 ≈ 10.05 below μ. The mass below is Q(√101) < φ(√101)/√101
//    < 4.7·10^-24, the result at least Φ(−1) > 0.158, and 4.7·10^-24 < 2^-70 · 0.158.
//  - z_x = −s < −1: start √(s² + 100) below μ, that is w = √(s² + 100) − s below x, so that
//    (s + w)² − s² = 100. The mass below is Q(s + w) < φ(s + w)/(s + w), the result
//    Q(s) > s/(1 + s²)·φ(s) ≥ φ(s)/(2s), and their ratio is below
//    2·φ(s + w)/φ(s) = 2·e^(−50) < 3.9·10^-22 < 2^-70. The window narrows as x moves
//    out: w < 50/s.
// The grid starts on its own node at or below that start, so it only adds to the margin.
constexpr Extended kStartBelowSquared = 100;
const Extended kStartBelowMean = std::sqrt(101.0L);
// From here on the width √(s² + 100) − s = 100/(s + √(s² + 100)) is 50/s to 18 digits,
// and s² could leave the extended range.
constexpr Extended kLargeDistance = 0x1p32L;

// The finest step, in standard deviations. Simpson's rule with step s (in σ) over [a, b]
// is off by at most (b − a)/180 · s⁴ · max|φ⁽⁴⁾| = (b − a)/180 · s⁴ · 3/√(2π). With
// s = 10^-4 over at most 50.05 standard deviations that is below 3.4·10^-17, under half a
// unit of the 15th digit of any result from Φ(−1) up; a finer step shows nothing more.
// Far below μ the density falls by e^(−s·|z|) from node to node, so the step shrinks to
// 10^-4/|z|: the relative error stays that of |z| = 1, and the node count stays the same.
constexpr Extended kFinestStepsPerDeviation = 10000;
// So the grid has at most (40 + 10.05)·10^4 intervals above z_x = −1 and 10^4·s·w < 5·10^5
// below: about half a million, far from what the node counter can count.

// √(2π): the extended square root of the extended value nearest 2π.
const Extended kRootTwoPi = std::sqrt(6.283185307179586477L);

// The exponent −½·d²/σ² of the term of a node at distance d = t − μ, each step rounded
// in extended precision. Not checked here, nor in NodeTerm: they run half a million times,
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

// Where the integral starts (below μ: negative) and the step the grid may take at most,
// for an integral ending at distance `end` from μ.
struct Window {
    Extended start;
    Extended step;
};

Window WindowBelow(Extended end, Extended deviation, std::int32_t nodeDensity) {
    const Extended coarsest = 1.0L / nodeDensity;
    if (end >= -deviation)
        return {-kStartBelowMean * deviation, std::max(coarsest, deviation / kFinestStepsPerDeviation)};
    const Extended s = -end / deviation;
    const Extended width =
        s < kLargeDistance ? kStartBelowSquared / (s + std::sqrt(s * s + kStartBelowSquared)) : 50 / s;
    return {end - width * deviation, std::max(coarsest, deviation / (kFinestStepsPerDeviation * s))};
}

// Why kMinNodesPerDeviation = 4 nodes per σ keep every Φ(x) within 10^-4, one unit of
// its fourth decimal: in standard deviations the grid's step is s ≤ 1/4 (finer far below
// μ, which only helps). Each panel of Simpson's rule, two steps wide, is off by
// (s⁵/90)·φ⁽⁴⁾(ξ_i) for some ξ_i in it, so the rule is off by (s⁴/180)·Σ 2s·φ⁽⁴⁾(ξ_i).
// That sum is a Riemann sum of ∫φ⁽⁴⁾ from the start up to z_x, which is
// φ'''(z_x) − φ'''(start), at most 0.5506 (the largest |φ'''|, at z = ±0.742) plus
// |φ'''(−10.05)| < 10^-19; it differs from that integral by at most 2s times the total
// variation of φ⁽⁴⁾, 5.910. So the error is below (s⁴/180)·(0.5506 + 11.82·s), at s = 1/4
// 7.6·10^-5; the mass left out below the start adds less than 10^-21. Measured against
// mpmath at 4 nodes per σ (tests/core/normal_reference.py --bound): at worst 1.2·10^-5, at
// z_x = −0.75.
//
// Finer grids show their deviation from the exact Φ(x); 64 nodes per σ give 6 correct
// significant digits for |z_x| ≤ 6 (a relative error below 5·10^-7): for z_x ≤ −2.857,
// φ⁽⁴⁾ is positive and rises on (−∞, z_x], so the panels add up to at most
// (s⁴/180)·(φ'''(z_x) + 2s·φ⁽⁴⁾(z_x)); against Φ(z_x) that grows with |z_x| to 4.7·10^-7 at
// z_x = −6. Above −2.857 the same sum with ∫|φ⁽⁴⁾| up to z_x (at most 2.8) and the largest
// |φ⁽⁴⁾| (3/√(2π)) stays below 2·10^-8 of Φ(z_x). Measured: at worst 4.0·10^-7, at z_x = −6.
//
// The fewest nodes per unit length for that, as text.
std::string CoarseGridText(Extended sigma, Extended deviation, char decimalSeparator) {
    const std::string start = "Für σ = " + GeneralText(sigma, decimalSeparator);
    const Extended needed = std::ceil(kMinNodesPerDeviation / deviation);
    if (needed > kMaxNodeDensity)
        return start + " reichen auch " + std::to_string(kMaxNodeDensity) +
               " Stützstellen nicht; bitte x, μ und σ in einer kleineren Einheit angeben.";
    return start + " sind mindestens " + std::to_string(static_cast<std::int32_t>(needed)) +
           " Stützstellen nötig.";
}

// Boost.Math answers NaN or infinity instead of raising, and its flags are cleared: they
// belong to its own intermediates, not to the checked arithmetic that follows.
namespace policies = boost::math::policies;
using QuietPolicy = policies::policy<
    policies::domain_error<policies::ignore_error>, policies::pole_error<policies::ignore_error>,
    policies::overflow_error<policies::ignore_error>, policies::underflow_error<policies::ignore_error>,
    policies::denorm_error<policies::ignore_error>, policies::evaluation_error<policies::ignore_error>>;

} // namespace

UnusableNormalInput::UnusableNormalInput(NormalInput input)
    : ArithmeticFault(FaultKind::FloatOverflow), input_(input) {
    static const char* const kNames[] = {"x", "μ", "σ²", "x − μ"};
    message_ = std::string(ArithmeticFault::what()) + ": " + kNames[static_cast<int>(input)] +
               " liegt außerhalb des Zahlbereichs";
}

void CheckNormalInputs(Extended x, Extended mu, Extended sigma) {
    // An infinite number would turn the window and the node count into NaN; σ² is in every
    // node term.
    if (!std::isfinite(x))
        throw UnusableNormalInput(NormalInput::X);
    if (!std::isfinite(mu))
        throw UnusableNormalInput(NormalInput::Mu);
    if (!std::isfinite(sigma) || std::fabs(sigma) > std::sqrt(std::numeric_limits<Extended>::max()))
        throw UnusableNormalInput(NormalInput::Sigma);
    // Unchecked: the integration clears the flag that an overflow here leaves.
    if (!std::isfinite(x - mu))
        throw UnusableNormalInput(NormalInput::XMinusMu);
}

Extended IntegrateNormal(Extended x, Extended mu, Extended sigma, std::int32_t nodeDensity) {
    CheckNormalInputs(x, mu, sigma);
    ClearFloatFaults();
    CheckRange(nodeDensity, kMinNodeDensity, kMaxNodeDensity);
    // No density to integrate: the first node term would divide e < 0 by σ² = 0, or 0 by 0
    // when μ lies on the node −200 where the integral once started.
    if (sigma == 0)
        RaiseFloatFault(mu == -200 ? kInvalidFlag : kDivideByZeroFlag);

    const Extended deviation = std::fabs(sigma);
    // Unchecked: an overflow here leaves its flag for the first checked node term.
    const Extended end = std::min(x - mu, kUpperDeviations * deviation);
    // Below μ the node at x is the one nearest μ: when its term is 0, so is every other.
    if (end < 0 && Checked(NodeTerm(end, sigma, 1)) == 0)
        return 0;

    const Window window = WindowBelow(end, deviation, nodeDensity);
    const Extended maxStep = window.step;
    // The smallest even number of steps reaching the start, at least 2; at most about
    // half a million (see kFinestStepsPerDeviation).
    const Extended wanted = (end - window.start) / maxStep;
    const std::int32_t intervals = std::max(2, 2 * static_cast<std::int32_t>(std::ceil(wanted / 2)));

    // Nodes formed by multiplication from the end at x, so that they do not drift, and
    // the end node lies exactly at x.
    const auto distance = [end, intervals, maxStep](std::int32_t j) {
        return end - (intervals - j) * maxStep;
    };
    // The two ends first: the first node is the one farthest from μ, so every fault that a
    // node can raise shows there, as it would in a sum node by node.
    Extended sum = Checked(NodeTerm(distance(0), sigma, 1));
    const Extended last = Checked(NodeTerm(end, sigma, 1));
    for (std::int32_t j = 1; j < intervals; ++j)
        sum += NodeTerm(distance(j), sigma, j % 2 == 1 ? 4 : 2);
    sum = Checked(sum + last);
    return Div(Mul(sum, maxStep), Mul(deviation, 3));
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

Extended NormalDeviation(const NormalInputs& inputs, Extended phi) {
    const boost::math::normal_distribution<Extended, QuietPolicy> normal(inputs.mu, std::fabs(inputs.sigma));
    // Above μ, 1 − phi is exact (phi lies near 1) and is compared with the upper tail,
    // which keeps its digits where Φ itself would round to 1.
    const Extended deviation = inputs.x <= inputs.mu
                                   ? std::fabs(phi - cdf(normal, inputs.x))
                                   : std::fabs((1 - phi) - cdf(complement(normal, inputs.x)));
    ClearFloatFaults();
    return deviation;
}

std::string DeviationText(Extended deviation, char decimalSeparator) {
    if (deviation == 0)
        return "0";
    if (!std::isfinite(deviation))
        return {};
    // The C library rounds exactly; only its digits and exponent are read ("3.3e-09"), so
    // the locale's decimal point does not matter.
    char printed[32];
    std::snprintf(printed, sizeof printed, "%.1Le", deviation);
    std::string text = std::string{printed[0], decimalSeparator, printed[2]} + "·10";
    const int exponent = std::atoi(printed + 4);
    if (exponent < 0)
        text += "⁻";
    static const char* const kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (const char digit : std::to_string(std::abs(exponent)))
        text += kSuperscriptDigits[digit - '0'];
    return text;
}

NormalTexts ComputeNormal(const std::optional<NormalInputs>& inputs, std::int32_t nodeDensity,
                          char decimalSeparator) {
    if (!inputs)
        return {false, kNoComputation, {}, {}};
    // The faults of the integration come first, as IntegrateNormal reports them.
    const Extended phi = IntegrateNormal(inputs->x, inputs->mu, inputs->sigma, nodeDensity);
    const Extended deviation = std::fabs(inputs->sigma);
    if (deviation * nodeDensity < kMinNodesPerDeviation)
        return {false, kNoComputation, {}, CoarseGridText(inputs->sigma, deviation, decimalSeparator)};
    return {true,
            GeneralText(phi, decimalSeparator),
            DeviationText(NormalDeviation(*inputs, phi), decimalSeparator),
            {}};
}

} // namespace stochalon
