#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors
"""Reference values of distribution_test.cpp, computed apart from the program.

Every probability is computed with mpmath at 60 digits from the definitions (sums of exact
terms, or the closed forms of the continuous distributions) and printed with 40; the
parameters are the decimals as typed. Discrete quantiles are found by summing up to the
first k with P(X <= k) >= q; the normal distribution's mu and sigma are solved by findroot.
Run it and paste its output into the test's tables.
"""
import mpmath
from mpmath import mpf

mpmath.mp.dps = 60
INF = mpmath.inf


def binomial(n, p):
    n, p = int(n), mpf(p)
    return lambda k: mpmath.binomial(n, k) * p**k * (1 - p) ** (n - k) if 0 <= k <= n else 0, 0, n


def hypergeometric(N, M, n):
    N, M, n = int(N), int(M), int(n)
    pmf = lambda k: mpmath.binomial(M, k) * mpmath.binomial(N - M, n - k) / mpmath.binomial(N, n)
    return pmf, max(0, n + M - N), min(M, n)


def poisson(lam):
    lam = mpf(lam)
    return lambda k: mpmath.exp(k * mpmath.log(lam) - lam - mpmath.loggamma(k + 1)), 0, INF


def geometric(p):
    p = mpf(p)
    return lambda k: (1 - p) ** (k - 1) * p, 1, INF


DISCRETE = {"binomial": binomial, "hypergeometrisch": hypergeometric, "poisson": poisson,
            "geometrisch": geometric}


def discrete_cdf(pmf, lo, hi, x):
    """P(X <= x), summed from the nearer end (the upper tail of an infinite support by the
    terms up to where they vanish at 60 digits)."""
    if x < lo:
        return mpf(0)
    if x >= hi:
        return mpf(1)
    return mpmath.fsum(pmf(k) for k in range(lo, int(x) + 1))


def discrete_above(pmf, lo, hi, x):
    if hi != INF:
        return mpmath.fsum(pmf(k) for k in range(int(x) + 1, hi + 1))
    total, k = mpf(0), int(x) + 1
    while True:
        t = pmf(k)
        total += t
        if t < total * mpf(10) ** -55 and k > x + 10:
            return total
        k += 1


def continuous(word, params):
    a, b = (mpf(v) for v in params + ["0"] * (2 - len(params)))
    if word == "normal":
        return (lambda x: mpmath.ncdf(x, a, b)), (lambda x: mpmath.ncdf(-x, -a, b))
    if word == "exponential":
        return (lambda x: -mpmath.expm1(-a * x) if x > 0 else mpf(0)), (lambda x: mpmath.exp(-a * x) if x > 0 else mpf(1))
    return (lambda x: min(max((x - a) / (b - a), 0), 1)), (lambda x: min(max((b - x) / (b - a), 0), 1))


def text(x):
    return '"' + mpmath.nstr(mpf(x), 40, min_fixed=1, max_fixed=0) + '"'


CASES = [
    ("binomial", ["100", "0.5"], "AtMost", "41", "41", None),
    ("binomial", ["100", "0.5"], "AtLeast", "59", "59", None),
    ("binomial", ["100", "0.5"], "Between", "40", "60", None),
    ("binomial", ["100", "0.5"], "Outside", "40", "60", None),
    ("binomial", ["100", "0.5"], "Exactly", "50", "50", None),
    ("binomial", ["100", "0.5"], "AtLeast", "100", "100", None),
    ("binomial", ["100", "0.5"], "Quantile", "0", "0", "0.95"),
    ("binomial", ["16000", "0.5"], "AtLeast", "15000", "15000", None),
    ("binomial", ["16000", "0.3"], "Between", "4700", "4900", None),
    ("hypergeometrisch", ["50", "20", "10"], "Exactly", "4", "4", None),
    ("hypergeometrisch", ["50", "20", "10"], "Between", "2", "5", None),
    ("hypergeometrisch", ["50", "20", "10"], "Quantile", "0", "0", "0.5"),
    ("hypergeometrisch", ["16000", "8000", "1000"], "AtLeast", "600", "600", None),
    ("poisson", ["5"], "Exactly", "3", "3", None),
    ("poisson", ["5"], "AtLeast", "40", "40", None),
    ("poisson", ["1000000"], "AtMost", "999000", "999000", None),
    ("poisson", ["1000000"], "AtLeast", "1005000", "1005000", None),
    ("poisson", ["1000000"], "Quantile", "0", "0", "0.5"),
    ("geometrisch", ["0.2"], "Exactly", "3", "3", None),
    ("geometrisch", ["0.2"], "AtMost", "5", "5", None),
    ("geometrisch", ["0.2"], "AtLeast", "200", "200", None),
    ("geometrisch", ["0.2"], "Quantile", "0", "0", "0.9"),
    ("normal", ["0", "1"], "AtMost", "1.96", "1.96", None),
    ("normal", ["0", "1"], "AtLeast", "40", "40", None),
    ("normal", ["100", "15"], "Outside", "70", "130", None),
    ("normal", ["0", "1"], "Quantile", "0", "0", "1e-300"),
    ("normal", ["0", "1"], "Quantile", "0", "0", "0.999999999999999999"),
    ("normal", ["5", "2"], "Quantile", "0", "0", "0.3"),
    ("exponential", ["0.5"], "AtMost", "2", "2", None),
    ("exponential", ["0.5"], "AtLeast", "1000", "1000", None),
    ("exponential", ["0.5"], "Quantile", "0", "0", "0.9"),
    ("gleichverteilt", ["2", "5"], "Between", "3", "4.5", None),
    ("gleichverteilt", ["2", "5"], "Quantile", "0", "0", "0.25"),
]


def answer(word, params, kind, a, b, q):
    a, b = mpf(a), mpf(b)
    if word in DISCRETE:
        pmf, lo, hi = DISCRETE[word](*params)
        cdf = lambda x: discrete_cdf(pmf, lo, hi, x)
        above = lambda x: discrete_above(pmf, lo, hi, x)
        if kind == "Quantile":
            k, total = lo, pmf(lo)
            while total < mpf(q):
                k += 1
                total += pmf(k)
            return k
        if kind == "Exactly":
            return pmf(int(a))
        if kind == "AtMost":
            return cdf(b)
        if kind == "AtLeast":
            return above(a - 1)
        if kind == "Between":
            return mpmath.fsum(pmf(k) for k in range(int(a), int(b) + 1))
        return cdf(a - 1) + above(b)
    cdf, above = continuous(word, params)
    if kind == "Quantile":
        q = mpf(q)
        guess = {"normal": lambda: mpf(params[0]) + mpf(params[1]) * mpmath.sqrt(2) * mpmath.erfinv(2 * q - 1),
                 "exponential": lambda: -mpmath.log1p(-q) / mpf(params[0]),
                 "gleichverteilt": lambda: mpf(params[0]) + q * (mpf(params[1]) - mpf(params[0]))}[word]
        if word == "normal" and q > 0.5:
            return -answer(word, [str(-mpf(params[0])), params[1]], kind, a, b, str(1 - q))
        if word == "normal" and q < mpf("1e-100"):
            # erfinv loses itself near -1; the tail is solved directly.
            return mpmath.findroot(lambda x: mpmath.log(cdf(x)) - mpmath.log(q), mpf(-37))
        return guess()
    if kind == "AtMost":
        return cdf(b)
    if kind == "AtLeast":
        return above(a)
    if kind == "Between":
        return cdf(b) - cdf(a)
    return cdf(a) + above(b)


def main():
    print("// distribution, parameters, question, a, b, q, expected")
    for word, params, kind, a, b, q in CASES:
        ps = ", ".join('"' + p + '"' for p in params)
        print(f'    {{"{word}", {{{ps}}}, QuestionKind::{kind}, {a}, {b}, "{q or "0"}", {text(answer(word, params, kind, a, b, q))}}},')
    z = lambda q: mpmath.sqrt(2) * mpmath.erfinv(2 * mpf(q) - 1)
    print("// mu from sigma = 2, P(X <= 10) = 0.9; sigma from mu = 0, P(X >= 1.5) = 0.2;")
    print("// sigma from mu = 10, P(8 <= X <= 13) = 0.9")
    print(text(10 - 2 * z("0.9")), text(mpf("1.5") / z("0.8")))
    f = lambda s: mpmath.ncdf(13, 10, s) - mpmath.ncdf(8, 10, s) - mpf("0.9")
    print(text(mpmath.findroot(f, 1.5)))
    print("// n = 100, p = 0.5, 40 <= X <= 60: with, without correction, Poisson lambda = 50")
    pmf = lambda k: mpmath.exp(k * mpmath.log(50) - 50 - mpmath.loggamma(k + 1))
    print(text(mpmath.ncdf(60.5, 50, 5) - mpmath.ncdf(39.5, 50, 5)), text(mpmath.ncdf(60, 50, 5) - mpmath.ncdf(40, 50, 5)),
          text(mpmath.fsum(pmf(k) for k in range(40, 61))))


if __name__ == "__main__":
    main()
