// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// μ or σ of a normal distribution from a given probability: "X ist normalverteilt mit
// σ = 2 und P(X ≤ 10) = 0,9; wie groß ist μ?", and the same for σ, also from an interval
// [a; b] around μ. Solved to about 1e-16 relative from the standard normal quantile, taken
// from the complement where q is near 1.

#pragma once

#include "core/checked.h"
#include "core/rational.h"

#include <optional>
#include <string>

namespace stochalon {

// P(X ≤ x) = q, P(X ≥ x) = q, or P(a ≤ X ≤ b) = q (for σ only).
enum class NormalCondition { AtMost, AtLeast, Between };

struct NormalGiven {
    NormalCondition condition = NormalCondition::AtMost;
    Extended x = 0; // a of Between
    Extended b = 0; // of Between
    Rational q;
};

// Why the condition allows no μ (σ known) or no σ (μ known): q outside (0; 1), x on the
// wrong side of μ for q, μ outside [a; b].
std::optional<std::string> NormalMeanProblem(const NormalGiven& given);
std::optional<std::string> NormalSigmaProblem(const NormalGiven& given, Extended mu);

Extended SolveNormalMean(const NormalGiven& given, Extended sigma);
Extended SolveNormalSigma(const NormalGiven& given, Extended mu);

} // namespace stochalon
