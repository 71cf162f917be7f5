// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// One probability of the hypergeometric distribution: n items drawn without replacement
// from N items of which M are marked; the probability that exactly k of the drawn items
// are marked, C(M,k) · C(N−M,n−k) / C(N,n). Shared by the hypergeometric dialog and the
// command line.

#include "core/checked.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stochalon {

inline constexpr std::uint32_t kMaxHypergeometricN = 16000;
inline constexpr const char* kFaultyInput = "fehlerhafte Eingabe!";

struct HypergeometricInputs {
    std::uint32_t N; // items in all
    std::uint32_t M; // marked items
    std::uint32_t n; // items drawn
    std::uint32_t k; // marked items drawn
};

// "fehlerhafte Eingabe!" unless 0 < N <= 16000, k <= M <= N and k <= n <= N; tested in
// the order N, N < M, M < k, N < n, n < k. Nothing when the inputs are valid.
std::optional<std::string> HypergeometricInputMessage(const HypergeometricInputs& inputs);

// Expects valid inputs (see HypergeometricInputMessage). In this order: A = C(M,k),
// B = C(N,n), R = A/B, D = C(N−M,n−k) (0 when more unmarked items are drawn than there
// are), P = R·D. Dividing before the last factor keeps every step within the extended
// range: R is at least about 10^−4814.
Extended ComputeHypergeometric(const HypergeometricInputs& inputs);

} // namespace stochalon
