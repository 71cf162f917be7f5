#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors
"""Reference values of binomialrange_test.cpp, computed apart from the program.

Every probability is an exact sum of the terms C(n,k) p^k (1-p)^(n-k), evaluated with
mpmath at 80 digits and printed with 40; p and alpha are the extended (64-bit mantissa)
values the tests hand to the program. The rejection regions come from a brute-force
search over all k. Run it and paste its output into the test's tables (it takes a minute or two).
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


if __name__ == "__main__":
    print("// intervals")
    interval_rows()
    print("// regions")
    region_rows()


import itertools  # noqa: E402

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
