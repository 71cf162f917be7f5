// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The geometric distribution: X is the number of the trial with the first success, X ≥ 1
// (the library counts the failures before it, hence the shift by 1).

#include "core/boostdistribution.h"
#include "core/questioninputs.h"

#include <boost/math/distributions/geometric.hpp>

namespace stochalon {
namespace {

using Library = boost::math::geometric_distribution<Extended, DiscretePolicy>;

} // namespace

const DistributionType kGeometricType{
    "geometrische Verteilung",
    "geometrisch",
    true,
    {{"p", "(0 < p ≤ 1)"}},
    {"0.2"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        return {UnitProblem("p", v[0], {.oneAllowed = true})};
    },
    [](std::span<const Rational> v) -> std::unique_ptr<Distribution> {
        return std::make_unique<BoostBacked<Library>>(Library(v[0].ToExtended()), true, 0, kInfinity, 1);
    }};

} // namespace stochalon
