// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The continuous uniform distribution on [a; b].

#include "core/boostdistribution.h"

#include <boost/math/distributions/uniform.hpp>

namespace stochalon {
namespace {

using Library = boost::math::uniform_distribution<Extended, BoostFaultPolicy>;

} // namespace

const DistributionType kUniformType{
    "stetige Gleichverteilung",
    "gleichverteilt",
    false,
    {{"a", "(beliebig)"}, {"b", "(b > a)"}},
    {"0", "1"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        std::optional<std::string> b = FiniteProblem("b", v[1]);
        // The order of a and b is judged only once b is finite, so an infinite b gets the
        // finiteness message alone; a = b = 2 is refused, since b must exceed a.
        if (!b && !(v[1] > v[0]))
            b = "b muss größer als a sein";
        return {FiniteProblem("a", v[0]), b};
    },
    [](std::span<const Rational> v) -> std::unique_ptr<Distribution> {
        const Extended a = v[0].ToExtended(), b = v[1].ToExtended();
        // The support's ends are a and b themselves, so Lowest and Highest match the interval
        // exactly.
        return std::make_unique<BoostBacked<Library>>(Library(a, b), false, a, b);
    }};

} // namespace stochalon
