// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A distribution of Boost.Math behind the program's interface (core/distribution.h): the
// library's errors become the program's faults, values outside the support are answered
// here (the library refuses them), and a discrete distribution that starts at 1 (the
// geometric one, which the library counts from 0) is shifted.

#include "core/boosterrors.h"
#include "core/distribution.h"

#include <boost/math/distributions/complement.hpp>

#include <cmath>
#include <limits>

namespace stochalon {

template <typename BoostDistribution> class BoostBacked : public Distribution {
  public:
    // `lowest` and `highest` are the support's ends in the library's count, `shift` what
    // the program adds to it.
    BoostBacked(BoostDistribution distribution, bool discrete, Extended lowest, Extended highest,
                Extended shift = 0)
        : distribution_(distribution), discrete_(discrete), lowest_(lowest), highest_(highest),
          shift_(shift) {}

    bool Discrete() const override { return discrete_; }
    Extended Lowest() const override { return lowest_ + shift_; }
    Extended Highest() const override { return highest_ + shift_; }

    Extended Mass(Extended x) const override {
        const Extended y = x - shift_;
        if (y < lowest_ || y > highest_ || (discrete_ && y != std::floor(y)))
            return 0;
        return FromBoost([&] { return pdf(distribution_, y); });
    }
    Extended AtMost(Extended x) const override {
        const Extended y = Inner(x);
        if (y < lowest_)
            return 0;
        if (y >= highest_)
            return 1;
        return FromBoost([&] { return cdf(distribution_, y); });
    }
    Extended Above(Extended x) const override {
        const Extended y = Inner(x);
        if (y < lowest_)
            return 1;
        if (y >= highest_)
            return 0;
        return FromBoost([&] { return cdf(boost::math::complement(distribution_, y)); });
    }
    Extended Quantile(const Rational& q) const override {
        // The upper half from the complement 1 − q, formed exactly, so that q near 1 keeps
        // its digits.
        const bool lowerHalf = q <= Rational(1, 2);
        const Extended level = lowerHalf ? q.ToExtended() : (Rational(1) - q).ToExtended();
        return shift_ + FromBoost([&] {
                   return lowerHalf ? quantile(distribution_, level)
                                    : quantile(boost::math::complement(distribution_, level));
               });
    }
    Extended Mean() const override {
        return shift_ + FromBoost([&] { return mean(distribution_); });
    }
    Extended Sigma() const override {
        return FromBoost([&] { return standard_deviation(distribution_); });
    }

  private:
    // x in the library's count; a discrete x rounded down to its whole number.
    Extended Inner(Extended x) const { return discrete_ ? std::floor(x - shift_) : x - shift_; }

    BoostDistribution distribution_;
    bool discrete_;
    Extended lowest_, highest_, shift_;
};

inline constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

// The policy of the discrete distributions: a quantile rounded up to the next whole number,
// the first guess of the smallest k with P(X ≤ k) ≥ q.
using DiscretePolicy = boost::math::policies::normalise<
    BoostFaultPolicy,
    boost::math::policies::discrete_quantile<boost::math::policies::integer_round_up>>::type;

} // namespace stochalon
