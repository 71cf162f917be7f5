#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The Stochalon authors
"""Reference values of normal_test.cpp, computed apart from the program.

For each case: Simpson's rule on the program's grid (window, step and interval count
worked out in 64-bit binary arithmetic, as the program does in extended precision; the
sum itself with 40 digits), and the exact Φ((x − μ)/|σ|) from mpmath. With --bound it
measures the worst absolute error of Simpson's rule at the coarsest grid the program
accepts, kMinNodesPerDeviation nodes per standard deviation, and the worst relative error
for |x − μ| ≤ 6σ at 64 nodes per standard deviation.
Run it and paste its output into the test's tables.
"""
import sys

import mpmath

mpmath.mp.dps = 40

MIN_NODES_PER_DEVIATION = 4


def ext(value):
    """`value` rounded to the 64-bit significand of an extended number."""
    with mpmath.workprec(64):
        return +mpmath.mpf(value)


def grid(x, mu, sigma, n):
    """The program's end, step and interval count (see IntegrateNormal)."""
    with mpmath.workprec(64):
        x, mu, sigma = mpmath.mpf(x), mpmath.mpf(mu), mpmath.mpf(sigma)
        dev = abs(sigma)
        end = min(x - mu, 40 * dev)
        coarsest = mpmath.mpf(1) / n
        if end >= -dev:
            start = -mpmath.sqrt(101) * dev
            step = max(coarsest, dev / 10000)
        else:
            s = -end / dev
            width = 100 / (s + mpmath.sqrt(s * s + 100))
            start = end - width * dev
            step = max(coarsest, dev / (10000 * s))
        wanted = (end - start) / step
        intervals = max(2, 2 * int(mpmath.ceil(wanted / 2)))
        return end, step, intervals


def simpson(x, mu, sigma, n):
    end, step, intervals = grid(x, mu, sigma, n)
    dev = abs(mpmath.mpf(sigma))
    total = mpmath.mpf(0)
    for j in range(intervals + 1):
        d = end - (intervals - j) * step
        weight = 1 if j in (0, intervals) else (4 if j % 2 else 2)
        total += weight * mpmath.npdf(d / dev)
    return total * step / (3 * dev)


def phi(x, mu, sigma):
    return mpmath.ncdf((mpmath.mpf(x) - mpmath.mpf(mu)) / abs(mpmath.mpf(sigma)))


CASES = [
    ("0", "0", "1", 100),
    ("1", "0", "1", 100),
    ("1", "0", "1", 10000),
    ("1.96", "0", "1", 100),
    ("-1", "0", "1", 100),
    ("1", "0", "1", 128),
    ("0", "0", "-1", 100),
    ("2", "1", "-0.5", 200),
    ("-300", "-300", "1", 100),
    ("-150", "-100", "10", 10),
    ("5", "0", "10", 10),
    ("4", "3", "2", 100),
    ("0.3", "0.1", "0.5", 1000),
    ("-6", "0", "1", 100),
    ("-6", "0", "1", 64),
    ("6", "0", "1", 64),
    ("-40", "0", "1", 100),
    ("1200", "1000", "100", 10000),
    ("0", "1e10", "1", 100),
    ("1e10", "1e10", "3", 100),
    ("45", "0", "1", 100),
]


def table():
    for x, mu, sigma, n in CASES:
        value = simpson(ext(x), ext(mu), ext(sigma), n)
        exact = phi(ext(x), ext(mu), ext(sigma))
        print('{{{{{}L, {}L, {}L, {}}}, "{}", "{}"}},'.format(
            x, mu, sigma, n, mpmath.nstr(value, 25, min_fixed=1, max_fixed=0),
            mpmath.nstr(exact, 25, min_fixed=1, max_fixed=0)))


def worst_error(grids, steps, relative):
    """The largest error over x = z·|σ|, z = i/steps for |z| ≤ 6 and more below μ."""
    worst = None
    for sigma, n in grids:
        for i in range(-10 * steps, 6 * steps + 1):
            z = mpmath.mpf(i) / steps
            x = ext(z * abs(mpmath.mpf(sigma)))
            exact = phi(x, 0, ext(sigma))
            error = abs(simpson(x, 0, ext(sigma), n) - exact)
            if relative:
                if abs(z) > 6:
                    continue
                error /= exact
            if worst is None or error > worst[0]:
                worst = (error, sigma, n, z)
    return worst


def bound():
    error, sigma, n, z = worst_error(
        [("0.4", 10), ("0.04", 100), ("0.0004", 10000), ("0.16", 25)], 32, relative=False)
    print("{} nodes per sigma: worst absolute error {} at sigma={} N={} z={}".format(
        MIN_NODES_PER_DEVIATION, mpmath.nstr(error, 3), sigma, n, z))
    relative, sigma, n, z = worst_error(
        [("1", 64), ("0.64", 100), ("6.4", 10), ("0.0064", 10000), ("3", 22)], 4, relative=True)
    print("64 nodes per sigma: worst relative error {} (correct digits {}) at sigma={} N={} z={}".format(
        mpmath.nstr(relative, 3), mpmath.nstr(-mpmath.log10(2 * relative), 3), sigma, n, z))


if __name__ == "__main__":
    bound() if "--bound" in sys.argv else table()
