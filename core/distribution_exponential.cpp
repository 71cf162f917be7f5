// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The exponential distribution with rate λ: a waiting time of mean 1/λ.

#include "core/boostdistribution.h"

#include <boost/math/distributions/exponential.hpp>

namespace stochalon {
namespace {

using Library = boost::math::exponential_distribution<Extended, BoostFaultPolicy>;

} // namespace

const DistributionType kExponentialType{
    "Exponentialverteilung",
    "exponential",
    false,
    {{"λ", "(λ > 0)"}},
    {"0.5"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        return {PositiveProblem("λ", v[0], 1e4000L)};
    },
    [](std::span<const Rational> v) -> std::unique_ptr<Distribution> {
        return std::make_unique<BoostBacked<Library>>(Library(v[0].ToExtended()), false, 0, kInfinity);
    }};

} // namespace stochalon
