// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/hypothesistest.h"

#include "core/numbertext.h"
#include "core/questioninputs.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace stochalon {
namespace {

// "{3}", "{3, 4}" or "{3, …, 41}".
std::string SetText(std::uint32_t first, std::uint32_t last) {
    const std::string from = std::to_string(first);
    if (first == last)
        return "{" + from + "}";
    return "{" + from + (last == first + 1 ? ", " : ", …, ") + std::to_string(last) + "}";
}

// The rejection region's parts joined by `separator`, "leer" without any.
template <typename Low, typename High>
std::string RegionText(const HypothesisTest& test, const char* separator, Low low, High high) {
    std::string text;
    if (test.low)
        text = low(*test.low);
    if (test.high)
        text += (text.empty() ? "" : separator) + high(*test.high);
    return text.empty() ? std::string(kEmptyRegion) : text;
}

} // namespace

HypothesisTestProblems HypothesisTestInputProblems(const HypothesisTestInputs& inputs) {
    // n and α in the words of the ranges page, which shares n with this test.
    const RangeProblems range = RangeInputProblems({inputs.n, inputs.p0, 0, 0, inputs.alpha});
    HypothesisTestProblems problems{range.n, {}, range.alpha, {}};
    problems.p0 = UnitProblem("p₀", inputs.p0, {});
    // A true p₁ may be 0 or 1: the curve ends there.
    if (inputs.p1)
        problems.p1 = UnitProblem("p₁", *inputs.p1, {.zeroAllowed = true, .oneAllowed = true});
    return problems;
}

HypothesisTestReading ReadHypothesisTest(const HypothesisTestTexts& texts) {
    auto n = ReadWholeText(texts.n, "n");
    auto p0 = ReadProbabilityText(texts.p0, "p₀");
    auto alpha = ReadProbabilityText(texts.alpha, "α");
    FieldReading<ExactProbability> p1; // an empty text: not asked
    if (!texts.p1.empty())
        p1 = ReadProbabilityText(texts.p1, "p₁");
    const HypothesisTestInputs inputs{n.Or(1), p0.Or(0.5L), alpha.Or(0.5L), texts.side, p1.number};
    const HypothesisTestProblems judged = HypothesisTestInputProblems(inputs);
    return {inputs, {n.Judge(judged.n), p0.Judge(judged.p0), alpha.Judge(judged.alpha), p1.Judge(judged.p1)}};
}

std::optional<std::string> OutsideAlternativeRemark(TestSide side, Extended p0, Extended p1) {
    switch (side) {
    case TestSide::Left:
        if (p1 >= p0)
            return "p₁ ≥ p₀: nicht in H₁ (p < p₀)";
        break;
    case TestSide::Right:
        if (p1 <= p0)
            return "p₁ ≤ p₀: nicht in H₁ (p > p₀)";
        break;
    case TestSide::TwoSided:
        if (p1 == p0)
            return "p₁ = p₀: nicht in H₁ (p ≠ p₀)";
        break;
    }
    return std::nullopt;
}

HypothesisTest ComputeHypothesisTest(std::uint32_t n, const ExactProbability& p0,
                                     const ExactProbability& alpha, TestSide side) {
    const RejectionRegions regions = ComputeRejectionRegions(n, p0, alpha);
    HypothesisTest test;
    test.n = n;
    switch (side) {
    case TestSide::Left:
        test.low = regions.left;
        break;
    case TestSide::Right:
        test.high = regions.right;
        break;
    case TestSide::TwoSided:
        test.low = regions.twoSidedLeft;
        test.high = regions.twoSidedRight;
        break;
    }
    // Each side holds at most α < 1 and both together at most α: they neither meet nor
    // cover 0 … n, so that at least one k is accepted.
    test.acceptance = {test.low ? test.low->bound + 1 : 0, test.high ? test.high->bound - 1 : n};
    test.firstKindError =
        checked::Add(test.low ? test.low->probability : 0, test.high ? test.high->probability : 0);
    return test;
}

TestErrors ErrorsAt(const HypothesisTest& test, Extended p) {
    const auto [first, last] = test.acceptance;
    const Extended lowTail = test.low ? BinomialAtMost(test.n, p, test.low->bound) : 0;
    const Extended highTail = test.high ? BinomialAtLeast(test.n, p, test.high->bound) : 0;
    // β = P(first ≤ X ≤ last) as the difference of two tails on the side where the rejected
    // tail is below one half, so that a small β keeps its digits; the rejected tail is the
    // one just computed, which leaves one more distribution function to compute.
    Extended beta = 1;
    if (lowTail < 0.5L)
        beta = checked::Sub(last == test.n ? 1 : BinomialAtMost(test.n, p, last), lowTail);
    else
        beta = checked::Sub(BinomialAtLeast(test.n, p, first), highTail);
    return {beta, checked::Add(lowTail, highTail)};
}

ProbabilitySpan SteepPart(const HypothesisTest& test, Extended p0) {
    const Extended n = test.n;
    ProbabilitySpan span{p0, p0};
    // β(p) changes where n·p comes within a few standard deviations of an end of the
    // acceptance region that is not 0 or n. Four of them (one more k for small counts)
    // take β from below 1e-4 to above 1 − 1e-4; beyond, the even points show it flat.
    const auto take = [&](Extended k) {
        const Extended reach = 4 * std::sqrt(k * (n - k) / n) + 1;
        span.low = std::min(span.low, (k - reach) / n);
        span.high = std::max(span.high, (k + reach) / n);
    };
    if (test.acceptance.first > 0)
        take(test.acceptance.first);
    if (test.acceptance.last < test.n)
        take(test.acceptance.last);
    if (!test.low && !test.high)
        take(n * p0);
    return {std::max<Extended>(0, span.low), std::min<Extended>(1, span.high)};
}

std::vector<CurvePoint> OperatingCharacteristic(const HypothesisTest& test, Extended p0,
                                                std::optional<Extended> p1) {
    std::vector<Extended> ps;
    ps.reserve(kEvenCurvePoints + kSteepCurvePoints + 4);
    for (int i = 0; i <= kEvenCurvePoints; ++i)
        ps.push_back(static_cast<Extended>(i) / kEvenCurvePoints);
    const ProbabilitySpan steep = SteepPart(test, p0);
    // Rounded, the last step may land a little beyond 1, where p is no probability.
    for (int i = 0; i <= kSteepCurvePoints; ++i)
        ps.push_back(std::min(steep.high, steep.low + (steep.high - steep.low) * i / kSteepCurvePoints));
    ps.push_back(p0);
    if (p1)
        ps.push_back(*p1);
    std::sort(ps.begin(), ps.end());
    ps.erase(std::unique(ps.begin(), ps.end()), ps.end());

    std::vector<CurvePoint> curve;
    curve.reserve(ps.size());
    for (const Extended p : ps)
        curve.push_back({p, ErrorsAt(test, p)});
    return curve;
}

std::string RejectionSetText(const HypothesisTest& test) {
    return RegionText(
        test, " ∪ ", [](const TailRegion& low) { return SetText(0, low.bound); },
        [&test](const TailRegion& high) { return SetText(high.bound, test.n); });
}

std::string AcceptanceSetText(const HypothesisTest& test) {
    return SetText(test.acceptance.first, test.acceptance.last);
}

std::string RejectionConditionText(const HypothesisTest& test) {
    return RegionText(
        test, " oder ", [](const TailRegion& low) { return "X ≤ " + std::to_string(low.bound); },
        [](const TailRegion& high) { return "X ≥ " + std::to_string(high.bound); });
}

std::string AcceptanceConditionText(const HypothesisTest& test) {
    const auto [first, last] = test.acceptance;
    if (first == last)
        return "X = " + std::to_string(first);
    return std::to_string(first) + " ≤ X ≤ " + std::to_string(last);
}

} // namespace stochalon
