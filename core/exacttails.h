// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Tails of the binomial distribution in exact rational arithmetic, and the comparison of a
// tail with a level that the searches make: in extended precision while the two are clearly
// apart, exactly when they are too close to call.
//
// Why: with levels as typed, a tail can equal the level exactly (0,7² = 0,49), and extended
// precision then decides by the rounding of p and of the level, not by the mathematics:
// "höchstens 0,3 0 0,49" must answer n = 2, since P(X ≤ 0) = 0,49 ≥ β there.
//
// With p = a/b (reduced) and c = b − a, P(X ≤ k) = S / b^n with the whole number
// S = Σ_{i ≤ k} C(n,i)·a^i·c^(n−i). S is summed by binary splitting over the ratio of
// consecutive terms, (n−i)·a / ((i+1)·c), from the shorter side (P(X ≤ k) = 1 − P(X > k));
// comparing with q = u/v means comparing S·v with u·b^n. The work grows with the size of b^n
// and with the number of terms: at n = 16000 with p of 17 decimal digits (b^n has 900 000
// bits) 12 to 28 ms, at n = 1000 under a millisecond (bench/exacttails_bench.cpp); reducing
// the tail to lowest terms (ExactAtMost) adds a greatest common divisor, some 50 ms there.
//
// How a search uses it: where it asks "P(X ≤ k) ≥ β?" of the extended tail `approx`, it asks
// CompareAtMost(n, p, k, β, approx) >= 0 instead, with p and β as ReadExactText reads them
// (α/2 and 1 − β computed as Rationals) and approx computed from p.ToExtended(); the
// extended tails stay the values shown.

#include "core/rational.h"

#include <compare>
#include <cstdint>

namespace stochalon {

// The exact tails are offered up to the range window's n and while b^n stays below 2^22 bits
// (for n = 16000 a denominator of p up to about 10^78), which keeps each well under a second.
inline constexpr std::uint32_t kMaxExactTrials = 16000;
inline constexpr std::uint64_t kMaxExactTailBits = std::uint64_t{1} << 22;
bool ExactTailsFeasible(std::uint32_t n, const Rational& p);

// P(X ≤ k) and P(X ≥ k) for n trials with probability p, exactly. Any k ≥ 0, beyond n too.
// For 0 ≤ p ≤ 1 and feasible n and p; otherwise a range fault.
Rational ExactAtMost(std::uint32_t n, const Rational& p, std::uint32_t k);
Rational ExactAtLeast(std::uint32_t n, const Rational& p, std::uint32_t k);

// How P(X ≤ k) or P(X ≥ k) compares with q, exactly: less, equal or greater (−1/0/+1 as
// `< 0`, `== 0`, `> 0`). The same conditions; without reducing the tail to lowest terms.
std::strong_ordering CompareAtMostExactly(std::uint32_t n, const Rational& p, std::uint32_t k,
                                          const Rational& q);
std::strong_ordering CompareAtLeastExactly(std::uint32_t n, const Rational& p, std::uint32_t k,
                                           const Rational& q);

// The margin within which an extended tail does not decide, relative to the larger of the
// tail and q, plus kTailAbsoluteMargin:
//  - the library's own error: measured against the exact tails for n up to 16000, Boost.Math's
//    extended tails stayed within 2e-15 relative, most of it from p's rounding below;
//    kTailLibraryMargin = 1e-12 allows five hundred times that;
//  - p rounded to extended precision: up to a few ulps read from text (ParseReal; correctly
//    rounded from ToExtended), allowed kTailInputMargin = 1e-17 (about 180 ulps) relative to p.
//    The tail magnifies it: P(X ≤ k) by (n − k)·p/(1 − p), P(X ≥ k) by k (the relative change
//    of the tail per relative change of p is at most that), so the margin grows where 1 − p
//    is small next to n and the exact comparison takes over;
//  - below kTailAbsoluteMargin a tail from the library may have underflowed on its way and
//    says nothing: such tails are compared exactly.
inline constexpr Extended kTailLibraryMargin = 1e-12L;
inline constexpr Extended kTailInputMargin = 1e-17L;
inline constexpr Extended kTailAbsoluteMargin = 1e-4900L;

// The decision the searches call: how P(X ≤ k) (or P(X ≥ k)) compares with q, given
// `approx`, that tail in extended precision computed from p rounded to extended. When
// approx and q are further apart than the margin, approx decides; otherwise the exact tail,
// if ExactTailsFeasible; beyond that, approx as before (a near tie there is out of reach).
// For 0 ≤ p ≤ 1. Where approx decides, the cost is two conversions to extended, about a third
// of an extended tail's.
std::strong_ordering CompareAtMost(std::uint32_t n, const Rational& p, std::uint32_t k, const Rational& q,
                                   Extended approx);
std::strong_ordering CompareAtLeast(std::uint32_t n, const Rational& p, std::uint32_t k, const Rational& q,
                                    Extended approx);

} // namespace stochalon
