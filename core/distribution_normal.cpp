// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The normal distribution N(μ; σ²).

#include "core/boostdistribution.h"

#include <boost/math/distributions/normal.hpp>

namespace stochalon {
namespace {

using Library = boost::math::normal_distribution<Extended, BoostFaultPolicy>;

} // namespace

// Also builds the normal approximations from computed values, which pass no judge, so those
// callers must pass σ > 0 themselves; the support is the whole real line.
std::unique_ptr<Distribution> MakeNormal(Extended mu, Extended sigma) {
    return std::make_unique<BoostBacked<Library>>(Library(mu, sigma), false, -kInfinity, kInfinity);
}

const DistributionType kNormalType{
    "Normalverteilung",
    "normal",
    false,
    {{"μ", "(beliebig)"}, {"σ", "(σ > 0)"}},
    {"0", "1"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        // Any finite μ is accepted; σ must be above 0 and at most 1e4000, and a NaN σ fails the
        // `!(x > 0)` test in PositiveProblem.
        return {FiniteProblem("μ", v[0]), PositiveProblem("σ", v[1], 1e4000L)};
    },
    [](std::span<const Rational> v) -> std::unique_ptr<Distribution> {
        return MakeNormal(v[0].ToExtended(), v[1].ToExtended());
    }};

} // namespace stochalon
