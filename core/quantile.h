// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Quantiles of the binomial distribution: the smallest k with P(X ≤ k) ≥ q and the largest
// k with P(X ≥ k) ≥ q, found exactly on the distribution function (no rounding of a
// continuous quantile).

#include "core/binomialtails.h"
#include "core/exactprobability.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

struct QuantileInputs {
    std::int64_t n = 0;
    ExactProbability p = 0;
    ExactProbability q = 0;
};
struct QuantileProblems {
    std::optional<std::string> n, p, q;
};
// n and p as the range window judges them; 0 ≤ q ≤ 1.
QuantileProblems QuantileInputProblems(const QuantileInputs& inputs);

struct Quantiles {
    std::uint32_t lower = 0; // the smallest k with F(k) ≥ q
    Tail atLower;            // F(k)
    Tail belowLower;         // F(k − 1), 0 for k = 0
    std::uint32_t upper = 0; // the largest k with P(X ≥ k) ≥ q
    Tail atUpper;            // P(X ≥ k)
    Tail aboveUpper;         // P(X ≥ k + 1), 0 for k = n
};
// For valid inputs; a tail that equals q counts as reaching it, decided exactly.
Quantiles ComputeQuantiles(std::uint32_t n, const ExactProbability& p, const ExactProbability& q);

// "k = 58 (kleinstes k mit F(k) ≥ q)", "F(58) = …", "F(57) = …", and the same three for the
// largest k with P(X ≥ k) ≥ q.
std::vector<std::string> QuantileLines(const Quantiles& quantiles, char decimalSeparator);

} // namespace stochalon
