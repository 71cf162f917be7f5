// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The binomial distribution B(n; p): its quantile searches decide a near tie exactly
// (core/exacttails), with p as typed.

#include "core/binomial.h"
#include "core/binomialtails.h"
#include "core/boostdistribution.h"
#include "core/exacttails.h"
#include "core/questioninputs.h"

#include <boost/math/distributions/binomial.hpp>

#include <cmath>

namespace stochalon {
namespace {

using Library = boost::math::binomial_distribution<Extended, DiscretePolicy>;

class Binomial : public BoostBacked<Library> {
  public:
    Binomial(std::uint32_t n, const Rational& p)
        : BoostBacked(Library(n, p.ToExtended()), true, 0, n), n_(n), p_(p), tails_(n, ExactProbability(p)) {}

    // P(X = k) as every binomial question computes it, which holds where p is too small for
    // the library's own (core/binomialtails).
    Extended Mass(Extended k) const override {
        if (k < 0 || k > n_ || k != std::floor(k))
            return 0;
        return tails_.Exactly(static_cast<std::uint32_t>(k));
    }

    std::strong_ordering CompareAtMost(Extended k, const Rational& q) const override {
        if (k < 0)
            return q.Sign() > 0 ? std::strong_ordering::less : std::strong_ordering::equal;
        const auto whole = static_cast<std::uint32_t>(std::min<Extended>(k, n_));
        return stochalon::CompareAtMost(n_, p_, whole, q, AtMost(whole));
    }

  private:
    std::uint32_t n_;
    Rational p_;
    BinomialTails tails_;
};

} // namespace

const DistributionType kBinomialType{
    "Binomialverteilung",
    "binomial",
    true,
    {{"n", "(1 ≤ n ≤ 16000)", true}, {"p", "(0 < p < 1)"}},
    {"100", "0.5"},
    [](std::span<const Extended> v) -> std::vector<std::optional<std::string>> {
        return {WholeProblem("n", WholeValue(v[0]), 1, kMaxBinomialN), UnitProblem("p", v[1], {})};
    },
    [](std::span<const Rational> v) -> std::unique_ptr<Distribution> {
        return std::make_unique<Binomial>(static_cast<std::uint32_t>(v[0].ToExtended()), v[1]);
    }};

} // namespace stochalon
