// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/exacttails.h"

#include "core/bignumber.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace stochalon {
namespace {

// p = a/b as the tails need it: a, c = b − a and b^n.
struct Trials {
    std::uint32_t n = 0;
    BigInteger a, c, bToN;
};

Trials TrialsOf(std::uint32_t n, const Rational& p) {
    if (p < 0 || p > 1 || !ExactTailsFeasible(n, p))
        checked::RaiseRange();
    const BigInteger b = DenominatorOf(p);
    const BigInteger a = NumeratorOf(p);
    return {n, a, b - a, pow(b, n)};
}

// Binary splitting of Σ_{j=lo}^{hi} Π_{i=lo}^{j−1} r(i) over the ratios r(i) = num(i)/den(i),
// num(i) = (n−i)·a, den(i) = (i+1)·c, of consecutive terms C(n,i)·a^i·c^(n−i): the halves are
// joined with products of big numbers of about equal size, which GMP multiplies fast, where
// adding term after term would cost a pass over the whole sum for each of them.
struct Split {
    BigInteger num;   // Π num(i), lo ≤ i < hi
    BigInteger den;   // Π den(i)
    BigInteger terms; // den · Σ_{j=lo+1}^{hi} Π_{i=lo}^{j−1} r(i)
};

Split SplitTerms(std::uint32_t n, const BigInteger& a, const BigInteger& c, std::uint32_t lo,
                 std::uint32_t hi) {
    if (hi - lo == 1) {
        BigInteger num = a * (n - lo);
        BigInteger terms = num;
        return {std::move(num), c * (lo + 1), std::move(terms)};
    }
    const std::uint32_t mid = lo + (hi - lo) / 2;
    const Split left = SplitTerms(n, a, c, lo, mid);
    const Split right = SplitTerms(n, a, c, mid, hi);
    return {left.num * right.num, left.den * right.den, left.terms * right.den + left.num * right.terms};
}

// Σ_{i=0}^{k} C(n,i)·a^i·c^(n−i) for k < n. With D = k!·c^k the splitting's den and T its
// terms, the sum is c^(n−k)·(D + T)/k!, the division exact.
BigInteger LowerSum(std::uint32_t n, const BigInteger& a, const BigInteger& c, std::uint32_t k) {
    if (k == 0)
        return pow(c, n);
    const Split split = SplitTerms(n, a, c, 0, k);
    BigInteger sum = split.den + split.terms;
    // GMP's own factorial and exact division, which Boost.Multiprecision does not name.
    BigInteger factorial;
    mpz_fac_ui(factorial.backend().data(), k);
    mpz_divexact(sum.backend().data(), sum.backend().data(), factorial.backend().data());
    return pow(c, n - k) * sum;
}

// b^n · P(X ≤ k), from the side with fewer terms: the k + 1 below, or the n − k above, which
// are the lower sum of the mirrored trials (a and c exchanged) up to n − k − 1.
BigInteger AtMostTimesBToN(const Trials& t, std::uint32_t k) {
    if (k >= t.n)
        return t.bToN;
    if (k + 1 <= t.n - k)
        return LowerSum(t.n, t.a, t.c, k);
    return t.bToN - LowerSum(t.n, t.c, t.a, t.n - k - 1);
}

// b^n · P(X ≥ k): X ≥ k is n − X ≤ n − k, and n − X counts the failures.
BigInteger AtLeastTimesBToN(const Trials& t, std::uint32_t k) {
    if (k > t.n)
        return 0;
    return AtMostTimesBToN({t.n, t.c, t.a, t.bToN}, t.n - k);
}

// How (tail / b^n) compares with q.
std::strong_ordering CompareWith(const BigInteger& tail, const Trials& t, const Rational& q) {
    const BigInteger left = tail * DenominatorOf(q);
    const BigInteger right = NumeratorOf(q) * t.bToN;
    return left.compare(right) <=> 0;
}

enum class Side { AtMost, AtLeast };

// The relative change of the tail per relative change of p, at most (see the header);
// nothing when 1 − p is lost in p's rounding, where the tail's digits are no guide.
std::optional<Extended> Magnification(Side side, std::uint32_t n, Extended p, std::uint32_t k) {
    if (side == Side::AtLeast)
        return k;
    if (k >= n)
        return 0;
    if (p >= 1)
        return std::nullopt;
    return (n - k) * p / (1 - p);
}

// Whether approx and the level are further apart than the margin. No step divides by zero
// or overflows, so that no floating-point flag is left for the checked arithmetic of the
// caller to find.
bool ClearlyApart(Side side, std::uint32_t n, const Rational& p, std::uint32_t k, Extended level,
                  Extended approx) {
    const std::optional<Extended> magnification = Magnification(side, n, p.ToExtended(), k);
    if (!magnification)
        return false;
    // A relative margin of 1 already leaves every tail of the level's sign to the exact path.
    const Extended margin = std::min<Extended>(1, kTailLibraryMargin + kTailInputMargin * *magnification);
    const Extended bound = margin * std::max(std::fabs(approx), std::fabs(level)) + kTailAbsoluteMargin;
    // Written so that a NaN is never apart.
    return std::fabs(approx - level) > bound;
}

std::strong_ordering Decide(Side side, std::uint32_t n, const Rational& p, std::uint32_t k, const Rational& q,
                            Extended approx) {
    const Extended level = q.ToExtended();
    if (ClearlyApart(side, n, p, k, level, approx) || !ExactTailsFeasible(n, p))
        return approx < level   ? std::strong_ordering::less
               : approx > level ? std::strong_ordering::greater
                                : std::strong_ordering::equal;
    return side == Side::AtMost ? CompareAtMostExactly(n, p, k, q) : CompareAtLeastExactly(n, p, k, q);
}

} // namespace

bool ExactTailsFeasible(std::uint32_t n, const Rational& p) {
    return n <= kMaxExactTrials &&
           n * static_cast<std::uint64_t>(msb(DenominatorOf(p)) + 1) <= kMaxExactTailBits;
}

Rational ExactAtMost(std::uint32_t n, const Rational& p, std::uint32_t k) {
    const Trials t = TrialsOf(n, p);
    return MakeRational(AtMostTimesBToN(t, k), t.bToN);
}

Rational ExactAtLeast(std::uint32_t n, const Rational& p, std::uint32_t k) {
    const Trials t = TrialsOf(n, p);
    return MakeRational(AtLeastTimesBToN(t, k), t.bToN);
}

std::strong_ordering CompareAtMostExactly(std::uint32_t n, const Rational& p, std::uint32_t k,
                                          const Rational& q) {
    const Trials t = TrialsOf(n, p);
    return CompareWith(AtMostTimesBToN(t, k), t, q);
}

std::strong_ordering CompareAtLeastExactly(std::uint32_t n, const Rational& p, std::uint32_t k,
                                           const Rational& q) {
    const Trials t = TrialsOf(n, p);
    return CompareWith(AtLeastTimesBToN(t, k), t, q);
}

std::strong_ordering CompareAtMost(std::uint32_t n, const Rational& p, std::uint32_t k, const Rational& q,
                                   Extended approx) {
    return Decide(Side::AtMost, n, p, k, q, approx);
}

std::strong_ordering CompareAtLeast(std::uint32_t n, const Rational& p, std::uint32_t k, const Rational& q,
                                    Extended approx) {
    return Decide(Side::AtLeast, n, p, k, q, approx);
}

} // namespace stochalon
