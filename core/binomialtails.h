// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The two tails of one binomial distribution, each with its own digits (Boost.Math in
// extended precision), and the comparisons of a tail with a level that the searches for
// the smallest n and for quantiles make.

#include "core/boosterrors.h"

#include <boost/math/distributions/binomial.hpp>

#include <cstdint>

namespace stochalon {

class BinomialTails {
  public:
    // Any n ≥ 0 that fits; 0 < p < 1.
    BinomialTails(std::uint32_t n, Extended p);

    // P(X ≤ k) and P(X ≥ k) for any k ≥ 0; k beyond n is allowed.
    Extended AtMost(std::uint32_t k) const;
    Extended AtLeast(std::uint32_t k) const;

    // Whether P(X ≥ k) ≥ level, or P(X ≤ k) ≥ level, for 0 ≤ level < 1. Near 1 a tail
    // carries only absolute digits, so a level above ½ is compared on the other side,
    // P(X < k) ≤ 1 − level, where 1 − level is exact.
    bool AtLeastReaches(std::uint32_t k, Extended level) const;
    bool AtMostReaches(std::uint32_t k, Extended level) const;

  private:
    // Whether P(X ≤ k) is the lower half of an odd number of fair trials.
    bool LowerHalf(std::uint32_t k) const;

    std::uint32_t n_;
    bool fair_;
    boost::math::binomial_distribution<Extended, BoostFaultPolicy> distribution_;
};

} // namespace stochalon
