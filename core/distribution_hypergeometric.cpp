// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The hypergeometric distribution H(N; M; n): X marked among n drawn without putting back
// from N items of which M are marked.

#include "core/binomial.h"
#include "core/boostdistribution.h"
#include "core/questioninputs.h"

#include <boost/math/distributions/hypergeometric.hpp>

#include <algorithm>

namespace stochalon {
namespace {

using Library = boost::math::hypergeometric_distribution<Extended, DiscretePolicy>;

std::unique_ptr<Distribution> Make(std::span<const Rational> v) {
    const auto all = static_cast<unsigned>(v[0].ToExtended());
    const auto marked = static_cast<unsigned>(v[1].ToExtended());
    const auto drawn = static_cast<unsigned>(v[2].ToExtended());
    const Extended lowest = drawn + marked > all ? drawn + marked - all : 0;
    return std::make_unique<BoostBacked<Library>>(Library(marked, drawn, all), true, lowest,
                                                  std::min(marked, drawn));
}

} // namespace

const DistributionType kHypergeometricType{
    "hypergeometrische Verteilung",
    "hypergeometrisch",
    true,
    {{"N", "(1 ≤ N ≤ 16000)", true}, {"M", "(0 ≤ M ≤ N)", true}, {"n", "(1 ≤ n ≤ N)", true}},
    {"50", "20", "10"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        const std::int64_t all = WholeValue(v[0]);
        const std::int64_t bound = std::clamp<std::int64_t>(all, 1, kMaxBinomialN);
        return {WholeProblem("N", all, 1, kMaxBinomialN), WholeProblem("M", WholeValue(v[1]), 0, bound, "N"),
                WholeProblem("n", WholeValue(v[2]), 1, bound, "N")};
    },
    Make};

} // namespace stochalon
