// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The two tails of one binomial distribution, each with its own digits (Boost.Math in
// extended precision), and the comparisons of a tail with a level that the searches for
// the smallest n, for quantiles and for rejection regions make: in extended precision where
// the two are clearly apart, exactly with the typed p and level where they are too close to
// call (core/exacttails.h).

#include "core/boosterrors.h"
#include "core/exactprobability.h"

#include <boost/math/distributions/binomial.hpp>

#include <compare>
#include <cstdint>
#include <string>

namespace stochalon {

// A tail as the answers show it next to a comparison: its value and the other side's,
// 1 − value, each with its own digits, so that a tail that rounds to 1 can still be told
// from 1. `exact` when the tail is 0 or 1 by the bounds of X (k = 0, k ≥ n), not by rounding.
struct Tail {
    Extended value = 0;
    Extended complement = 1;
    bool exact = true;
};
// "0,0443…"; a tail that is not exactly 1 but rounds to it "1 − 7,88860905221012E-31"
// (core/numbertext.h, ProbabilityText).
std::string TailText(const Tail& tail, char decimalSeparator);

class BinomialTails {
  public:
    // Any n ≥ 0 that fits; 0 < p < 1.
    BinomialTails(std::uint32_t n, ExactProbability p);

    // P(X ≤ k) and P(X ≥ k) for any k ≥ 0; k beyond n is allowed.
    Extended AtMost(std::uint32_t k) const;
    Extended AtLeast(std::uint32_t k) const;
    // P(X = k) for any k ≥ 0; 0 beyond n.
    Extended Exactly(std::uint32_t k) const;
    // The same with the other side, for the answers' texts.
    Tail AtMostTail(std::uint32_t k) const;
    Tail AtLeastTail(std::uint32_t k) const;

    // How P(X ≤ k) or P(X ≥ k) compares with the level, decided exactly where extended
    // precision is too close to call.
    std::strong_ordering CompareAtMost(std::uint32_t k, const Rational& level) const;
    std::strong_ordering CompareAtLeast(std::uint32_t k, const Rational& level) const;

    // Whether P(X ≥ k) ≥ level, or P(X ≤ k) ≥ level, for 0 ≤ level < 1. Near 1 a tail
    // carries only absolute digits, so a level above ½ is compared on the other side,
    // P(X < k) ≤ 1 − level, with 1 − level exact.
    bool AtLeastReaches(std::uint32_t k, const ExactProbability& level) const;
    bool AtMostReaches(std::uint32_t k, const ExactProbability& level) const;
    // How P(X ≥ k), or P(X ≤ k), compares with the level as the two above decide it, for
    // 0 ≤ level ≤ 1: a working writes the sign the search went by.
    std::strong_ordering AtLeastVersus(std::uint32_t k, const ExactProbability& level) const;
    std::strong_ordering AtMostVersus(std::uint32_t k, const ExactProbability& level) const;

  private:
    // Whether P(X ≤ k) is the lower half of an odd number of fair trials.
    bool LowerHalf(std::uint32_t k) const;

    std::uint32_t n_;
    ExactProbability p_;
    bool fair_;
    boost::math::binomial_distribution<Extended, BoostFaultPolicy> distribution_;
};

} // namespace stochalon
