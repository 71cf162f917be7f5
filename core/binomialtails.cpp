// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialtails.h"

#include "core/exacttails.h"
#include "core/numbertext.h"

namespace stochalon {

std::string TailText(const Tail& tail, char decimalSeparator) {
    return tail.exact ? GeneralText(tail.value, decimalSeparator)
                      : ProbabilityText(tail.value, tail.complement, decimalSeparator);
}

using Distribution = boost::math::binomial_distribution<Extended, BoostFaultPolicy>;

BinomialTails::BinomialTails(std::uint32_t n, ExactProbability p)
    : n_(n), p_(std::move(p)), fair_(p_ == 0.5L),
      distribution_(FromBoost([&] { return Distribution(n, p_); })) {}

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

// The library's density divides by p and overflows below p ≈ 10⁻⁴⁹²⁵, where P(X = k) is
// representable and mostly 0. Below this p each tail P(X ≥ k) exceeds the next one by more
// than 10²⁸⁰ for any n that fits, so their difference is P(X = k) to the last digit.
constexpr Extended kTinyP = 1e-300L;

Extended BinomialTails::Exactly(std::uint32_t k) const {
    if (k > n_)
        return 0;
    if (p_ < kTinyP)
        return k == 0 ? AtMost(0) : checked::Sub(AtLeast(k), AtLeast(k + 1));
    return FromBoost([&] { return pdf(distribution_, static_cast<Extended>(k)); });
}

Tail BinomialTails::AtMostTail(std::uint32_t k) const {
    return {AtMost(k), AtLeast(k + 1), k >= n_};
}

Tail BinomialTails::AtLeastTail(std::uint32_t k) const {
    return {AtLeast(k), k == 0 ? 0 : AtMost(k - 1), k == 0 || k > n_};
}

std::strong_ordering BinomialTails::CompareAtMost(std::uint32_t k, const Rational& level) const {
    return stochalon::CompareAtMost(n_, p_.Exact(), k, level, AtMost(k));
}

std::strong_ordering BinomialTails::CompareAtLeast(std::uint32_t k, const Rational& level) const {
    return stochalon::CompareAtLeast(n_, p_.Exact(), k, level, AtLeast(k));
}

bool BinomialTails::AtLeastReaches(std::uint32_t k, const ExactProbability& level) const {
    return AtLeastVersus(k, level) >= 0;
}

bool BinomialTails::AtMostReaches(std::uint32_t k, const ExactProbability& level) const {
    return AtMostVersus(k, level) >= 0;
}

// P(X ≥ k) against β is (1 − β) against P(X < k), the other way round.
std::strong_ordering BinomialTails::AtLeastVersus(std::uint32_t k, const ExactProbability& level) const {
    if (level <= 0.5L)
        return CompareAtLeast(k, level.Exact());
    if (k == 0)
        return Rational(1) <=> level.Exact();
    return 0 <=> CompareAtMost(k - 1, 1 - level.Exact());
}

std::strong_ordering BinomialTails::AtMostVersus(std::uint32_t k, const ExactProbability& level) const {
    if (level <= 0.5L)
        return CompareAtMost(k, level.Exact());
    return 0 <=> CompareAtLeast(k + 1, 1 - level.Exact());
}

} // namespace stochalon
