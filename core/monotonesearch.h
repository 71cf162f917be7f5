// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Bisection over whole numbers for a condition that changes its answer once: the searches of
// the number of trials and of the quantiles. About 24 evaluations reach across ten million.
// A search for the largest x where a condition holds is the search for the first x where it
// fails.

#include <cstdint>
#include <optional>

namespace stochalon {

// The smallest x in lo … hi (lo ≤ hi) with `holds(x)`, where `holds` is false up to some x and true
// beyond; nothing when it is false even at hi.
template <typename Predicate>
std::optional<std::uint32_t> FirstHolding(std::uint32_t lo, std::uint32_t hi, Predicate holds) {
    if (!holds(hi))
        return std::nullopt;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        if (holds(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

// The largest x in lo … hi (lo ≤ hi) with `holds(x)`, where `holds` is true up to some x and
// false beyond; nothing when it is false already at lo.
template <typename Predicate>
std::optional<std::uint32_t> LastHolding(std::uint32_t lo, std::uint32_t hi, Predicate holds) {
    if (!holds(lo))
        return std::nullopt;
    const auto firstFailing = FirstHolding(lo, hi, [&](std::uint32_t x) { return !holds(x); });
    return firstFailing ? *firstFailing - 1 : hi;
}

} // namespace stochalon
