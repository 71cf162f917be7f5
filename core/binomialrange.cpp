// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialrange.h"

#include "core/arithmetic_fault.h"
#include "core/binomial.h"
#include "core/binomialtails.h"
#include "core/monotonesearch.h"
#include "core/numbertext.h"
#include "core/questioninputs.h"

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

// P(X ≤ k), P(X > k) and P(X = k), each with its own digits.
class Binomial {
  public:
    Binomial(std::uint32_t n, const ExactProbability& p) : n_(n), tails_(n, p) {}

    // A k beyond n is no value of X: a fault, not a probability, as the library reports it.
    Extended AtMost(std::uint32_t k) const {
        // Above, Between and the regions only ask for k ≤ n; a caller passing k > n gets a
        // FloatInvalid fault.
        if (k > n_)
            throw ArithmeticFault(FaultKind::FloatInvalid);
        return tails_.AtMost(k);
    }
    // P(X > k) is P(X ≥ k+1). For k ≥ n it is 0, so the tail is never asked for k+1 beyond n.
    Extended Above(std::uint32_t k) const { return k >= n_ ? 0 : tails_.AtLeast(k + 1); }
    Extended Exactly(std::uint32_t k) const { return tails_.Exactly(k); }
    // P(X ≥ k).
    Extended AtLeast(std::uint32_t k) const { return tails_.AtLeast(k); }
    // Whether P(X ≤ k) or P(X ≥ k) is at most the level, decided exactly when close.
    bool AtMostWithin(std::uint32_t k, const Rational& level) const {
        // A comparison result of zero or below means the tail is at most the level, so equality
        // counts as within.
        return tails_.CompareAtMost(k, level) <= 0;
    }
    bool AtLeastWithin(std::uint32_t k, const Rational& level) const {
        return tails_.CompareAtLeast(k, level) <= 0;
    }

    // P(a ≤ X ≤ b) as the difference of the two tails on the side where they are small,
    // so that a range far out in either tail keeps its digits.
    Extended Between(std::uint32_t a, std::uint32_t b) const {
        // With a = 0 there is no lower tail to subtract.
        if (a == 0)
            return AtMost(b);
        const Extended below = AtMost(a - 1);
        // If P(X ≤ a−1) is below one half, the lower tails are the small ones and are subtracted.
        // Otherwise the upper tails are. For n = 100, p = 0.5, a = 60, b = 70: P(X ≤ 59) is above
        // 0.5, so the result is P(X > 59) − P(X > 70).
        if (below < 0.5L)
            return checked::Sub(AtMost(b), below);
        return checked::Sub(Above(a - 1), Above(b));
    }

  private:
    std::uint32_t n_;
    BinomialTails tails_;
};

std::optional<TailRegion> LeftRegion(const Binomial& x, std::uint32_t n, const Rational& level) {
    // LastHolding yields the largest k whose lower tail is within the level. It yields nothing
    // when even P(X ≤ 0) exceeds the level, and then there is no left region.
    const auto bound = LastHolding(0, n, [&](std::uint32_t k) { return x.AtMostWithin(k, level); });
    if (!bound)
        return std::nullopt;
    return TailRegion{*bound, x.AtMost(*bound)};
}

std::optional<TailRegion> RightRegion(const Binomial& x, std::uint32_t n, const Rational& level) {
    // P(X ≥ n − j) grows with j: the region's smallest k is n − (the largest such j).
    const auto width = LastHolding(0, n, [&](std::uint32_t j) { return x.AtLeastWithin(n - j, level); });
    if (!width)
        return std::nullopt;
    const std::uint32_t bound = n - *width;
    return TailRegion{bound, x.AtLeast(bound)};
}

} // namespace

RangeProblems RangeInputProblems(const RangeInputs& inputs) {
    RangeProblems problems;
    problems.n = WholeProblem("n", inputs.n, 1, kMaxBinomialN);
    problems.p = UnitProblem("p", inputs.p, {});
    problems.alpha = UnitProblem("α", inputs.alpha, {});
    // With n faulty, a and b cannot be checked against it and stay without a problem.
    // ComputableRangeResults therefore never trusts them alone.
    if (problems.n)
        return problems;
    problems.a = WholeProblem("a", inputs.a, 0, inputs.n, "n");
    problems.b = WholeProblem("b", inputs.b, 0, inputs.n, "n");
    // Order is judged only when a and b are each in range; the fault is charged to b.
    if (!problems.a && !problems.b && inputs.b < inputs.a)
        problems.b = "b darf nicht kleiner als a sein";
    return problems;
}

std::optional<std::string> FirstRangeProblem(const RangeProblems& problems, RangeInputSelection which) {
    // Fields are checked in the fixed order n, p, a, b, α. The first selected field with a problem
    // wins.
    for (const auto& [selected, problem] :
         {std::pair{which.n, &problems.n}, std::pair{which.p, &problems.p}, std::pair{which.a, &problems.a},
          std::pair{which.b, &problems.b}, std::pair{which.alpha, &problems.alpha}})
        if (selected && *problem)
            return *problem;
    return std::nullopt;
}

RangeResultsComputable ComputableRangeResults(const RangeProblems& problems) {
    const bool distribution = !problems.n && !problems.p;
    // a and b are judged only once n is usable; their lack of a fault alone says nothing.
    const bool a = distribution && !problems.a;
    const bool b = distribution && !problems.b;
    // The interval result needs both a and b. The regions need α besides a usable distribution.
    return {distribution, a && b, a, b, distribution && !problems.alpha};
}

BinomialMoments ComputeBinomialMoments(std::uint32_t n, Extended p) {
    checked::ClearFloatFaults();
    const Extended mean = checked::Mul(n, p);
    // σ = √(n·p·(1−p)); for n = 16000, p = 0.5: μ = 8000, σ = √4000 ≈ 63.25.
    return {mean, std::sqrt(checked::Mul(mean, checked::Sub(1, p)))};
}

BinomialInterval ComputeBinomialInterval(std::uint32_t n, Extended p, std::uint32_t a, std::uint32_t b) {
    BinomialInterval interval;
    const BinomialMoments moments = ComputeBinomialMoments(n, p);
    interval.mean = moments.mean;
    interval.sigma = moments.sigma;

    const Binomial x(n, p);
    interval.between = x.Between(a, b);
    interval.atMost = x.AtMost(b);
    interval.atLeast = x.AtLeast(a);
    // P(X = a) uses the lower bound a, not b.
    interval.exactly = x.Exactly(a);
    return interval;
}

Extended BinomialAtMost(std::uint32_t n, Extended p, std::uint32_t k) {
    checked::ClearFloatFaults();
    return BinomialTails(n, p).AtMost(k);
}

Extended BinomialAtLeast(std::uint32_t n, Extended p, std::uint32_t k) {
    checked::ClearFloatFaults();
    return BinomialTails(n, p).AtLeast(k);
}

RejectionRegions ComputeRejectionRegions(std::uint32_t n, const ExactProbability& p,
                                         const ExactProbability& alpha) {
    checked::ClearFloatFaults();
    const Binomial x(n, p);
    // The two-sided regions use α/2 on each side, halved exactly as a Rational so the boundary
    // decisions stay exact.
    const Rational half = alpha.Exact() / 2;
    return {LeftRegion(x, n, alpha.Exact()), RightRegion(x, n, alpha.Exact()), LeftRegion(x, n, half),
            RightRegion(x, n, half)};
}

std::string RegionBoundsText(const std::optional<TailRegion>& low, const std::optional<TailRegion>& high) {
    if (low && high)
        return "X ≤ " + std::to_string(low->bound) + " oder X ≥ " + std::to_string(high->bound);
    if (low)
        return "X ≤ " + std::to_string(low->bound);
    if (high)
        return "X ≥ " + std::to_string(high->bound);
    return kEmptyRegion;
}

RejectionRegionTexts RegionTexts(const RejectionRegions& regions, char decimalSeparator) {
    // The bounds, then the probability of each side: "X ≤ 39 oder X ≥ 61 (P = … + …)".
    const auto text = [decimalSeparator](const std::optional<TailRegion>& low,
                                         const std::optional<TailRegion>& high) {
        std::string probabilities;
        // Each present side contributes its probability and its complement, joined by " + ". With
        // no side, only the bounds text (kEmptyRegion) remains.
        for (const std::optional<TailRegion>* side : {&low, &high})
            if (*side)
                probabilities +=
                    (probabilities.empty() ? "" : " + ") +
                    ProbabilityText((*side)->probability, 1 - (*side)->probability, decimalSeparator);
        const std::string bounds = RegionBoundsText(low, high);
        return probabilities.empty() ? bounds : bounds + " (P = " + probabilities + ")";
    };
    // The three texts are left-sided, right-sided and two-sided, in that order.
    return {text(regions.left, std::nullopt), text(std::nullopt, regions.right),
            text(regions.twoSidedLeft, regions.twoSidedRight)};
}

BarRange VisibleBars(std::uint32_t n, Extended p) {
    // Up to kAllBarsUpTo every value is drawn. Beyond it, μ ± 6σ is clipped to [0, n]. For n =
    // 16000, p = 0.5: reach ≈ 379.5, first = floor(7620.5) = 7620, last = ceil(8379.5) = 8380,
    // giving 761 bars.
    if (n <= kAllBarsUpTo)
        return {0, n};
    const auto [mean, sigma] = ComputeBinomialMoments(n, p);
    const Extended reach = checked::Mul(6, sigma);
    // Clipping at 0 happens before the cast, so a negative μ − 6σ never reaches the unsigned
    // conversion.
    const auto first = static_cast<std::uint32_t>(std::max<Extended>(0, std::floor(mean - reach)));
    const auto last = static_cast<std::uint32_t>(std::min<Extended>(n, std::ceil(mean + reach)));
    return {first, last};
}

std::vector<Bar> BinomialBars(std::uint32_t n, Extended p, BarRange range) {
    checked::ClearFloatFaults();
    const Binomial x(n, p);
    std::vector<Bar> bars;
    bars.reserve(range.last - range.first + 1);
    // F(k) for the chart's step line: one distribution function, then the bars added up.
    Extended cumulative = range.first == 0 ? 0 : x.AtMost(range.first - 1);
    for (std::uint32_t k = range.first; k <= range.last; ++k) {
        const Extended probability = x.Exactly(k);
        cumulative = std::min<Extended>(1, checked::Add(cumulative, probability));
        bars.push_back({k, probability, cumulative});
    }
    return bars;
}

std::string RangeChartTitle(std::uint32_t n, Extended p, const std::optional<BarRange>& interval,
                            const std::optional<MarkedRegion>& region, char decimalSeparator) {
    // The interval and the marked region each add a line below the distribution's line only when
    // present.
    std::string title =
        "Binomialverteilung mit n = " + std::to_string(n) + " und p = " + GeneralText(p, decimalSeparator);
    if (interval)
        title += "\na = " + std::to_string(interval->first) + ", b = " + std::to_string(interval->last);
    if (region)
        title += "\nα = " + GeneralText(region->alpha, decimalSeparator) + ", Ablehnungsbereich " +
                 region->side + ": " + RegionBoundsText(region->low, region->high);
    return title;
}

} // namespace stochalon
