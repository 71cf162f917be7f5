#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors
"""Reference values of binomialrange_test.cpp, computed apart from the program.

Every probability is an exact sum of the terms C(n,k) p^k (1-p)^(n-k), evaluated with
mpmath at 80 digits and printed with 40; p and alpha are the extended (64-bit mantissa)
values the tests hand to the program. The rejection regions come from a brute-force
search over all k. Run it and paste its output into the test's tables (it takes a minute or two;
with --schulfragen it prints only the tables of schoolquestions_test.cpp).
"""
import mpmath

mpmath.mp.dps = 80


def extended(text):
    """The extended value nearest to the decimal `text`, as the C++ literal textL."""
    with mpmath.workprec(64):
        return mpmath.mpf(text)


def terms(n, p):
    q = 1 - p
    t = [mpmath.mpf(0)] * (n + 1)
    # Each term on its own, from logarithms at high precision: no cancellation anywhere.
    for k in range(n + 1):
        t[k] = mpmath.exp(mpmath.log(mpmath.binomial(n, k)) + k * mpmath.log(p) + (n - k) * mpmath.log(q))
    return t


def text(x):
    """40 digits as a C++ string: values below the extended range must not become literals."""
    return '"' + mpmath.nstr(x, 40, min_fixed=1, max_fixed=0) + '"'


INTERVALS = [
    (100, "0.3", 25, 35),
    (1, "0.5", 0, 1),
    (1, "0.3", 1, 1),
    (10, "0.5", 5, 5),
    (16000, "0.5", 7900, 8100),
    (16000, "0.5", 15000, 16000),
    (16000, "0.5", 0, 6000),
    (1000, "0.01", 300, 400),
    (2000, "0.5", 1650, 1700),
    (16000, "1e-9", 0, 0),
    (16000, "1e-12", 1, 2),
    (500, "0.999999", 499, 500),
    (500, "0.999999", 0, 495),
    (37, "0.16666666666666667", 6, 6),
    (16000, "0.02", 320, 16000),
    (16000, "0.98", 0, 15679),
    (100, "1e-4930", 25, 35),
    (100, "1e-4930", 1, 1),
    (100, "0.9999999999999999999", 25, 35),
    (16000, "1e-300", 1, 2),
]

REGIONS = [
    (100, "0.5", "0.05"),
    (1, "0.5", "0.5"),
    (2, "0.5", "0.5"),
    (10, "0.5", "0.001"),
    (16000, "0.5", "0.05"),
    (16000, "1e-9", "0.05"),
    (500, "0.999999", "0.01"),
    (2000, "0.3", "1e-300"),
    (16000, "0.02", "0.1"),
    (40, "0.16666666666666667", "0.05"),
]


def interval_rows():
    for n, ptext, a, b in INTERVALS:
        t = terms(n, extended(ptext))
        between = mpmath.fsum(t[a : b + 1])
        at_most = mpmath.fsum(t[: b + 1])
        at_least = mpmath.fsum(t[a:])
        print(f"        {{{n}, {ptext}L, {a}, {b}, {text(between)}, {text(at_most)}, {text(at_least)}, {text(t[a])}}},")


def region(n, cumulative, tail, level):
    """Largest k with P(X <= k) <= level, smallest k with P(X >= k) <= level."""
    left = [k for k in range(n + 1) if cumulative[k] <= level]
    right = [k for k in range(n + 1) if tail[k] <= level]
    lt = f"{{{max(left)}, {text(cumulative[max(left)])}}}" if left else "kEmpty"
    rt = f"{{{min(right)}, {text(tail[min(right)])}}}" if right else "kEmpty"
    return lt, rt


def region_rows():
    for n, ptext, atext in REGIONS:
        t = terms(n, extended(ptext))
        cumulative, tail = [], [mpmath.mpf(0)] * (n + 2)
        running = mpmath.mpf(0)
        for k in range(n + 1):
            running += t[k]
            cumulative.append(running)
        for k in range(n, -1, -1):
            tail[k] = tail[k + 1] + t[k]
        alpha = extended(atext)
        with mpmath.workprec(64):
            half = alpha / 2  # exact: halving changes only the exponent
        left, right = region(n, cumulative, tail, alpha)
        left2, right2 = region(n, cumulative, tail, half)
        print(f"        {{{n}, {ptext}L, {atext}L, {left}, {right}, {left2}, {right2}}},")


# The school questions (schoolquestions_test.cpp): every search is a brute-force scan, every
# decision P >= level is made exactly with fractions where the 80 digits cannot tell.
from fractions import Fraction
import itertools
import math

MAX_TRIALS = 10_000_000

TRIALS = [
    ("mindestens", "0.16666666666666667", 1, "0.9"),
    ("mindestens", "0.01", 3, "0.99"),
    ("mindestens", "0.5", 100, "0.5"),
    ("mindestens", "0.001", 50, "0.999"),
    ("mindestens", "0.3", 5, "1e-30"),
    ("hoechstens", "0.01", 3, "0.99"),
    ("hoechstens", "0.16666666666666667", 0, "0.5"),
    ("hoechstens", "0.5", 100, "0.5"),
    ("hoechstens", "0.2", 7, "1e-12"),
]

QUANTILES = [
    (100, "0.3", "0.5"),
    (100, "0.3", "0"),
    (100, "0.3", "1e-300"),
    (100, "0.3", "1"),
    (1, "0.5", "0.5"),
    (15999, "0.5", "0.5"),
    (16000, "0.02", "0.95"),
    (500, "0.999999", "1e-6"),
]

SIGMA = [(100, "0.5"), (16000, "0.02"), (10000, "0.5"), (1, "0.3"), (50, "0.16666666666666667")]
SIGMA_RULES = [100, 200, 300, 164, 196, 258]

CONFIDENCE = [
    (100, 25, "0.95"),
    (100, 0, "0.95"),
    (100, 100, "0.95"),
    (20, 1, "0.9"),
    (16000, 320, "0.99"),
    (1, 0, "0.5"),
]


def exact(x):
    """The extended value `x` as an exact fraction."""
    return Fraction(int(mpmath.mpf(x).man), 1) * Fraction(2) ** int(mpmath.mpf(x).exp)


def exact_tail(n, p, ks):
    """Exact sum of the terms at ks (a range), from the fraction p."""
    a, d = p.numerator, p.denominator
    total = sum(math.comb(n, j) * a**j * (d - a) ** (n - j) for j in ks)
    return Fraction(total, d**n)


def reaches(value, level, n, p, ks):
    """value >= level, with an exact sum where the two are too close for 80 digits."""
    if abs(value - level) > mpmath.mpf(10) ** -60:
        return value >= level
    return exact_tail(n, exact(p), ks) >= exact(level)


def trials_row(question, ptext, k, btext):
    p, beta = extended(ptext), extended(btext)
    q = 1 - p
    # terms C(n,j) p^j q^(n-j) for j = 0 ... k (k - 1 for "mindestens"), n from k upwards.
    top = k if question == "hoechstens" else k - 1
    n = k
    t = [mpmath.binomial(n, j) * p**j * q ** (n - j) for j in range(top + 1)]

    def value(n, t):
        below = mpmath.fsum(t)
        if question == "mindestens":
            return 1 - below, lambda: reaches(1 - below, beta, n, p, range(k, n + 1))
        return below, lambda: reaches(below, beta, n, p, range(0, k + 1))

    history = []
    while n <= MAX_TRIALS:
        v, holds = value(n, t)
        history.append(v)
        if question == "mindestens" and holds():
            found = n
            break
        if question == "hoechstens" and not holds():
            found = n - 1
            break
        t = [t[j] * q * (n + 1) / (n + 1 - j) for j in range(top + 1)]
        n += 1
    at = history[found - k]
    if question == "mindestens":
        # n - 1 < k: no k hits possible.
        neighbour = history[found - 1 - k] if found - 1 >= k else mpmath.mpf(0)
    else:
        neighbour = history[found + 1 - k]
    print(f"        {{TrialsQuestion::{'AtLeast' if question == 'mindestens' else 'AtMost'}, {ptext}L, {k}, {btext}L, {found}, {text(at)}, {text(neighbour)}}},")


def cumulative_sums(n, p):
    """P(X <= k) for k = 0 ... n, and P(X >= k) for k = 0 ... n + 1."""
    t = terms(n, p)
    return list(itertools.accumulate(t)), list(itertools.accumulate(reversed(t)))[::-1] + [mpmath.mpf(0)]


def quantile_row(n, ptext, qtext):
    p, q = extended(ptext), extended(qtext)
    cumulative, tail = cumulative_sums(n, p)
    lower = min(k for k in range(n + 1) if reaches(cumulative[k], q, n, p, range(0, k + 1)))
    upper = max(k for k in range(n + 1) if reaches(tail[k], q, n, p, range(k, n + 1)))
    below = cumulative[lower - 1] if lower > 0 else mpmath.mpf(0)
    print(f"        {{{n}, {ptext}L, {qtext}L, {lower}, {text(cumulative[lower])}, {text(below)}, {upper}, {text(tail[upper])}, {text(tail[upper + 1])}}},")


def sigma_row(n, ptext):
    p = extended(ptext)
    pf = exact(p)
    mean, variance = n * pf, n * pf * (1 - pf)
    t = terms(n, p)
    cells = []
    for hundredths in SIGMA_RULES:
        c2 = Fraction(hundredths, 100) ** 2
        inside = lambda k: (k - mean) ** 2 <= c2 * variance
        ks = [k for k in range(n + 1) if inside(k)]
        if ks:
            cells.append(f"{{{min(ks)}, {max(ks)}, {text(mpmath.fsum(t[min(ks) : max(ks) + 1]))}}}")
        else:
            cells.append("kNoWholeNumber")
    print(f"        {{{n}, {ptext}L, {{{', '.join(cells)}}}}},")


def solve(f, lo, hi):
    """The root of the increasing f in (lo, hi), by bisection to the working precision."""
    for _ in range(300):
        mid = (lo + hi) / 2
        if f(mid) < 0:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def confidence_row(n, k, gtext):
    gamma = extended(gtext)
    outside = (1 - gamma) / 2
    beta = lambda a, b, x: mpmath.betainc(a, b, 0, x, regularized=True)
    # P(X >= k | p) = I_p(k, n - k + 1) rises with p; P(X <= k | p) = 1 - I_p(k + 1, n - k) falls.
    low = mpmath.mpf(0) if k == 0 else solve(lambda x: beta(k, n - k + 1, x) - outside, mpmath.mpf(0), mpmath.mpf(1))
    high = mpmath.mpf(1) if k == n else solve(lambda x: outside - (1 - beta(k + 1, n - k, x)), mpmath.mpf(0), mpmath.mpf(1))
    c = mpmath.sqrt(2) * mpmath.erfinv(gamma)
    share = mpmath.mpf(k) / n
    centre = share + c**2 / (2 * n)
    half = c * mpmath.sqrt(share * (1 - share) / n + c**2 / (4 * n**2))
    scale = 1 + c**2 / n
    print(f"        {{{n}, {k}, {gtext}L, {text(low)}, {text(high)}, {text((centre - half) / scale)}, {text((centre + half) / scale)}, {text(c)}}},")


def school_question_rows():
    print("// trials")
    for row in TRIALS:
        trials_row(*row)
    print("// quantiles")
    for row in QUANTILES:
        quantile_row(*row)
    print("// sigma intervals")
    for row in SIGMA:
        sigma_row(*row)
    print("// confidence intervals")
    for row in CONFIDENCE:
        confidence_row(*row)


if __name__ == "__main__":
    import sys

    if sys.argv[1:] != ["--schulfragen"]:
        print("// intervals")
        interval_rows()
        print("// regions")
        region_rows()
    school_question_rows()


# The significance tests of hypothesistest_test.cpp: n, p0, alpha, side, p1 (None: p0). The
# region is the brute-force one above; beta and the power are each summed over their own
# region under p1, the actual level over the rejection region under p0.
TESTS = [
    (100, "0.5", "0.05", "links", "0.4"),
    (100, "0.5", "0.05", "links", "0.6"),
    (100, "0.5", "0.05", "links", "0.65"),
    (100, "0.5", "0.05", "rechts", "0.4"),
    (100, "0.5", "0.05", "rechts", "0.6"),
    (100, "0.5", "0.05", "rechts", "0.65"),
    (100, "0.5", "0.05", "beidseitig", "0.4"),
    (100, "0.5", "0.05", "beidseitig", "0.6"),
    (100, "0.5", "0.05", "beidseitig", "0.65"),
    (16000, "0.3", "0.05", "links", "0.31"),
    (16000, "0.3", "0.05", "rechts", "0.31"),
    (16000, "0.3", "0.05", "beidseitig", "0.31"),
    (16000, "1e-9", "0.05", "rechts", "0.001"),
    (500, "0.999999", "0.01", "links", "0.99"),
    (10, "0.5", "0.001", "beidseitig", "0.1"),
    (100, "0.5", "1e-10", "beidseitig", "0.9"),
    (16000, "0.5", "0.05", "links", "0.9"),
    (16000, "0.5", "0.05", "rechts", "0.9"),
    (100, "0.5", "0.05", "beidseitig", None),
    (16000, "0.3", "0.05", "rechts", None),
]


def test_rows():
    for n, p0text, atext, side, p1text in TESTS:
        t0 = terms(n, extended(p0text))
        t1 = terms(n, extended(p1text or p0text))
        cumulative = list(itertools.accumulate(t0))
        tail = list(itertools.accumulate(reversed(t0)))[::-1]
        alpha = extended(atext)
        with mpmath.workprec(64):
            level = alpha if side != "beidseitig" else alpha / 2
        low = max((k for k in range(n + 1) if cumulative[k] <= level), default=None)
        high = min((k for k in range(n + 1) if tail[k] <= level), default=None)
        if side == "links":
            high = None
        if side == "rechts":
            low = None
        first = 0 if low is None else low + 1
        last = n if high is None else high - 1
        rejected = [k for k in range(n + 1) if k < first or k > last]
        actual = mpmath.fsum(t0[k] for k in rejected)
        beta = mpmath.fsum(t1[first : last + 1])
        power = mpmath.fsum(t1[k] for k in rejected)
        low_text = -1 if low is None else low
        high_text = -1 if high is None else high
        p1 = f"{p1text}L" if p1text else f"{p0text}L"
        print(f'        {{{n}, {p0text}L, {atext}L, TestSide::{SIDES[side]}, {p1}, {low_text}, {high_text}, '
              f'{text(actual)}, {text(beta)}, {text(power)}}},')


SIDES = {"links": "Left", "rechts": "Right", "beidseitig": "TwoSided"}

if __name__ == "__main__":
    print("// tests")
    test_rows()
