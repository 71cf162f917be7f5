// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/hypergeometric.h"

#include "core/kernels.h"

namespace stochalon {
namespace {

Extended Coefficient(std::uint32_t n, std::uint32_t k) {
    // Counts are at most kMaxHypergeometricN once validated, so they fit the signed type that
    // BinomialCoefficient takes.
    return BinomialCoefficient(checked::Narrow<std::int32_t>(n), checked::Narrow<std::int32_t>(k));
}

} // namespace

std::optional<std::string> HypergeometricInputMessage(const HypergeometricInputs& in) {
    // A zero N is rejected, and so is any k above M or n, or any M or n above N.
    if (in.N == 0 || in.N > kMaxHypergeometricN || in.N < in.M || in.M < in.k || in.N < in.n || in.n < in.k)
        return kFaultyInput;
    return std::nullopt;
}

Extended ComputeHypergeometric(const HypergeometricInputs& in) {
    const Extended a = Coefficient(in.M, in.k);
    const Extended b = Coefficient(in.N, in.n);
    const Extended r = checked::Div(a, b);
    const std::uint32_t unmarked = checked::SubInt(in.N, in.M);
    const std::uint32_t unmarkedDrawn = checked::SubInt(in.n, in.k);
    // For example, N = 10, M = 8, n = 5, k = 1 asks for 4 unmarked items out of 2, so D and the
    // result are 0.
    const Extended d = unmarkedDrawn <= unmarked ? Coefficient(unmarked, unmarkedDrawn) : 0;
    return checked::Mul(r, d);
}

} // namespace stochalon
