// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Draws of X ~ B(n, p) in constant expected time per draw, whatever n: Boost.Random's sampler
// (inversion for a small mean, BTRD above), whose algorithm is written out in the library and
// so does not change with the standard library as std::binomial_distribution may.

#include "core/simulationrun.h"

#include <boost/random/binomial_distribution.hpp>

#include <cstdint>

namespace stochalon {

class BinomialSampler {
  public:
    // For 0 ≤ p ≤ 1.
    BinomialSampler(std::uint32_t n, double p) : draw_(static_cast<std::int32_t>(n), p) {}

    std::uint32_t operator()(RandomEngine& engine) { return static_cast<std::uint32_t>(draw_(engine)); }

  private:
    boost::random::binomial_distribution<std::int32_t, double> draw_;
};

// One Bernoulli trial: true with probability p. Compares a uniform double on [0, 1) (53 bits
// of one draw, as Boost.Random makes it) with p, which gives exactly p up to that resolution.
bool DrawSuccess(RandomEngine& engine, double p);

// A whole number from 0 to `count` − 1, each equally likely, by Boost.Random's rejection,
// which never favours the low numbers as a plain remainder would.
std::uint32_t DrawBelow(RandomEngine& engine, std::uint32_t count);

} // namespace stochalon
