// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The Poisson distribution with mean λ, up to λ = 10⁶.

#include "core/boostdistribution.h"

#include <boost/math/distributions/poisson.hpp>

namespace stochalon {
namespace {

using Library = boost::math::poisson_distribution<Extended, DiscretePolicy>;

} // namespace

std::unique_ptr<Distribution> MakePoisson(Extended lambda) {
    return std::make_unique<BoostBacked<Library>>(Library(lambda), true, 0, kInfinity);
}

const DistributionType kPoissonType{
    "Poissonverteilung",
    "poisson",
    true,
    {{"λ", "(0 < λ ≤ 1000000)"}},
    {"5"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        return {PositiveProblem("λ", v[0], 1e6L)};
    },
    [](std::span<const Rational> v) -> std::unique_ptr<Distribution> {
        return MakePoisson(v[0].ToExtended());
    }};

} // namespace stochalon
