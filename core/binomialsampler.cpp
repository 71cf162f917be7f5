// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialsampler.h"

#include <boost/random/uniform_01.hpp>
#include <boost/random/uniform_int_distribution.hpp>

namespace stochalon {

// Comparing with a strict less-than makes p = 0 never succeed and p = 1 always succeed, because
// the uniform draw never reaches 1.
bool DrawSuccess(RandomEngine& engine, double p) {
    return boost::random::uniform_01<double>()(engine) < p;
}

// Both bounds of the distribution are inclusive, so count − 1 is the largest result: a count of 6
// gives 0 … 5.
std::uint32_t DrawBelow(RandomEngine& engine, std::uint32_t count) {
    return boost::random::uniform_int_distribution<std::uint32_t>(0, count - 1)(engine);
}

} // namespace stochalon
