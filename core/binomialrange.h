// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Ranges of the binomial distribution: P(a ≤ X ≤ b) and its tails, μ and σ, the rejection
// regions of a significance test, and the bars of the distribution's chart. Shared by the
// window of ranges and chart and by the command line.
//
// The probabilities come from Boost.Math in extended precision. Every tail is computed as
// a tail (the upper one from the complement of the distribution function), never as
// 1 − (a value close to 1), so that a tail of 1e-300 keeps all its digits.

#include "core/checked.h"
#include "core/exactprobability.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stochalon {

// The inputs as read from fields or arguments; the whole numbers are still unchecked.
struct RangeInputs {
    std::int64_t n = 0;
    ExactProbability p = 0;
    std::int64_t a = 0;
    std::int64_t b = 0;
    ExactProbability alpha = 0;
};

// Why an input cannot be used, in a few German words ("n darf höchstens 16000 sein");
// nothing where it is fine. a and b are judged only when n is fine, b against a only
// when a is fine too.
struct RangeProblems {
    std::optional<std::string> n, p, a, b, alpha;
};
RangeProblems RangeInputProblems(const RangeInputs& inputs);

// The first problem of RangeInputProblems among the named inputs, in the order n, p, a,
// b, α; the others are not looked at.
struct RangeInputSelection {
    bool n = false, p = false, a = false, b = false, alpha = false;
};
std::optional<std::string> FirstRangeProblem(const RangeProblems& problems, RangeInputSelection which);

// Which results of the ranges page its inputs allow. A result is computed only from inputs
// that are all usable; every other result is shown as stale, never with the value of
// inputs that have changed since.
struct RangeResultsComputable {
    bool moments = false; // μ, σ and the chart's bars: n and p
    bool between = false; // P(a ≤ X ≤ b): n, p, a and b
    bool fromA = false;   // P(X ≥ a) and P(X = a): n, p and a
    bool toB = false;     // P(X ≤ b): n, p and b
    bool regions = false; // the rejection regions: n, p and α
};
RangeResultsComputable ComputableRangeResults(const RangeProblems& problems);

// μ = n·p and σ = √(n·p·(1−p)), for valid n and p.
struct BinomialMoments {
    Extended mean = 0;
    Extended sigma = 0;
};
BinomialMoments ComputeBinomialMoments(std::uint32_t n, Extended p);

// For valid n, p, a and b.
struct BinomialInterval {
    Extended between = 0; // P(a ≤ X ≤ b)
    Extended atMost = 0;  // P(X ≤ b)
    Extended atLeast = 0; // P(X ≥ a)
    Extended exactly = 0; // P(X = a)
    Extended mean = 0;    // μ = n·p
    Extended sigma = 0;   // σ = √(n·p·(1−p))
};
BinomialInterval ComputeBinomialInterval(std::uint32_t n, Extended p, std::uint32_t a, std::uint32_t b);

// P(X ≤ k) and P(X ≥ k) one at a time, for valid n, 0 ≤ p ≤ 1 and k up to n, each a
// tail with all its digits: for the error probabilities of a test at many p.
Extended BinomialAtMost(std::uint32_t n, Extended p, std::uint32_t k);
Extended BinomialAtLeast(std::uint32_t n, Extended p, std::uint32_t k);

// One side of a rejection region: {0, …, bound} on the left, {bound, …, n} on the right,
// with its probability under the distribution.
struct TailRegion {
    std::uint32_t bound = 0;
    Extended probability = 0;
    bool operator==(const TailRegion&) const = default;
};

// The rejection regions at level α; an empty region is nothing. The left one ends at the
// largest k with P(X ≤ k) ≤ α, the right one starts at the smallest k with P(X ≥ k) ≤ α;
// the two-sided test puts α/2 on each side. A tail equal to α (or α/2) belongs to the
// region, decided exactly.
struct RejectionRegions {
    std::optional<TailRegion> left, right;
    std::optional<TailRegion> twoSidedLeft, twoSidedRight;
};
// For valid n, p and α.
RejectionRegions ComputeRejectionRegions(std::uint32_t n, const ExactProbability& p,
                                         const ExactProbability& alpha);

// The regions as the window and the command line write them: "X ≤ 41 (P = 0,0443…)",
// "X ≥ 59 (P = …)", "X ≤ 39 oder X ≥ 61 (P = … + …)"; "leer" for an empty region.
inline constexpr const char* kEmptyRegion = "leer";
struct RejectionRegionTexts {
    std::string left, right, twoSided;
};
RejectionRegionTexts RegionTexts(const RejectionRegions& regions, char decimalSeparator);
// A region by its bounds alone: "X ≤ 39 oder X ≥ 61", "X ≤ 41", "X ≥ 59" or "leer".
std::string RegionBoundsText(const std::optional<TailRegion>& low, const std::optional<TailRegion>& high);

// The k where the distribution is visible: all k up to n = kAllBarsUpTo, otherwise
// μ ± 6σ, cut to 0 … n.
inline constexpr std::uint32_t kAllBarsUpTo = 50;
struct BarRange {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
};
BarRange VisibleBars(std::uint32_t n, Extended p);

// P(X = k) and F(k) = P(X ≤ k) for k = first … last.
struct Bar {
    std::uint32_t k = 0;
    Extended probability = 0;
    Extended cumulative = 0;
};
std::vector<Bar> BinomialBars(std::uint32_t n, Extended p, BarRange range);

// The rejection region a chart marks: its side as the window names it ("beidseitig"),
// at level α.
struct MarkedRegion {
    std::string side;
    Extended alpha = 0;
    std::optional<TailRegion> low, high;
};
// The chart's title, so that a copied or saved chart names what it shows: the
// distribution, then a line for each of the interval and the region that are marked:
// "Binomialverteilung mit n = 100 und p = 0,3\na = 25, b = 35\nα = 0,05, Ablehnungsbereich
// beidseitig: X ≤ 20 oder X ≥ 40".
std::string RangeChartTitle(std::uint32_t n, Extended p, const std::optional<BarRange>& interval,
                            const std::optional<MarkedRegion>& region, char decimalSeparator);

} // namespace stochalon
