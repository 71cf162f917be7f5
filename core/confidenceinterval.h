// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Confidence intervals for the hit probability p from k hits in n trials at the level γ:
// the exact Clopper–Pearson interval, and the interval taught in school, the solution of
// |k/n − p| ≤ c·√(p(1 − p)/n) for p (Wilson's), with c from γ by the normal quantile.

#include "core/checked.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

inline constexpr Extended kDefaultConfidence = 0.95L;

struct ConfidenceInputs {
    std::int64_t n = 0;
    std::int64_t k = 0;
    Extended gamma = 0;
};
struct ConfidenceProblems {
    std::optional<std::string> n, k, gamma;
};
// n as the range window judges it, 0 ≤ k ≤ n (judged only when n is fine), 0 < γ < 1.
ConfidenceProblems ConfidenceInputProblems(const ConfidenceInputs& inputs);

struct ProbabilityInterval {
    Extended low = 0;
    Extended high = 0;
};
struct ConfidenceIntervals {
    // (1 − γ)/2 outside on each side; for k = 0 it starts at 0, for k = n it ends at 1.
    ProbabilityInterval clopperPearson;
    ProbabilityInterval wilson;
    Extended c = 0; // the normal quantile of (1 + γ)/2
};
// For valid inputs.
ConfidenceIntervals ComputeConfidenceIntervals(std::uint32_t n, std::uint32_t k, Extended gamma);

// Wilson's interval for k hits in n trials with the quantile c: the p with
// |k/n − p| ≤ c·√(p·(1 − p)/n). The working solves it with the textbooks' rounded c.
ProbabilityInterval WilsonInterval(std::uint32_t n, std::uint32_t k, Extended c);

// "Clopper-Pearson: [0,2… ; 0,3…]", "Wilson: [… ; …]", "c = 1,95996…".
std::vector<std::string> ConfidenceLines(const ConfidenceIntervals& intervals, char decimalSeparator);

} // namespace stochalon
