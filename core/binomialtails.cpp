// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialtails.h"

namespace stochalon {

using Distribution = boost::math::binomial_distribution<Extended, BoostFaultPolicy>;

BinomialTails::BinomialTails(std::uint32_t n, Extended p)
    : n_(n), fair_(p == 0.5L), distribution_(FromBoost([&] { return Distribution(n, p); })) {}

// An odd number of fair trials splits at the middle into two halves of exactly ½. The
// library's value is off by a unit in the last place there, which is enough to move the
// median (the smallest k with F(k) ≥ 0,5) or the smallest n for β = 0,5 by one.
bool BinomialTails::LowerHalf(std::uint32_t k) const {
    return fair_ && 2 * static_cast<std::uint64_t>(k) + 1 == n_;
}

Extended BinomialTails::AtMost(std::uint32_t k) const {
    if (k >= n_)
        return 1;
    if (LowerHalf(k))
        return 0.5L;
    return FromBoost([&] { return cdf(distribution_, static_cast<Extended>(k)); });
}

Extended BinomialTails::AtLeast(std::uint32_t k) const {
    if (k == 0)
        return 1;
    if (k > n_)
        return 0;
    if (LowerHalf(n_ - k))
        return 0.5L;
    return FromBoost([&] { return cdf(complement(distribution_, static_cast<Extended>(k - 1))); });
}

bool BinomialTails::AtLeastReaches(std::uint32_t k, Extended level) const {
    if (level <= 0.5L)
        return AtLeast(k) >= level;
    return k == 0 || AtMost(k - 1) <= 1 - level;
}

bool BinomialTails::AtMostReaches(std::uint32_t k, Extended level) const {
    if (level <= 0.5L)
        return AtMost(k) >= level;
    return AtLeast(k + 1) <= 1 - level;
}

} // namespace stochalon
