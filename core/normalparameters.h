// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// μ or σ of a normal distribution from a given probability: "X ist normalverteilt mit
// σ = 2 und P(X ≤ 10) = 0,9; wie groß ist μ?", and the same for σ, also from an interval
// [a; b] around μ. Solved to about 1e-16 relative from the standard normal quantile, taken
// from the complement where q is near 1.

#pragma once

#include "core/checked.h"
#include "core/fieldreading.h"
#include "core/probabilityquestion.h"
#include "core/rational.h"

#include <optional>
#include <span>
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

// The condition a question asks: P(X ≤ b) = q, P(X ≥ a) = q or P(a ≤ X ≤ b) = q, with the
// question's q.
NormalGiven GivenOf(const Question& question);

// Why q cannot be a probability of the condition: it must lie between 0 and 1.
std::optional<std::string> NormalLevelProblem(const Rational& q);
// Why the condition allows no μ (σ known) or no σ (μ known): q outside (0; 1), x on the
// wrong side of μ for q, μ outside [a; b].
std::optional<std::string> NormalMeanProblem(const NormalGiven& given);
std::optional<std::string> NormalSigmaProblem(const NormalGiven& given, Extended mu);

Extended SolveNormalMean(const NormalGiven& given, Extended sigma);
Extended SolveNormalSigma(const NormalGiven& given, Extended mu);

// The parameter the window and the command "verteilung" look for, the other one known.
enum class NormalSought { Mean, Sigma };

// The known parameter, read from the texts of μ and σ as the distribution reads them (the
// sought one's text is passed over): its value, or why it cannot be used.
FieldReading<Extended> ReadKnownParameter(NormalSought sought, std::span<const std::string> texts);

std::optional<std::string> SoughtProblem(NormalSought sought, const NormalGiven& given, Extended known);

// The normal distribution with its sought parameter solved, and the answer as the window and
// the command write it first ("μ = 100,600540231899"); its working is core/questionworking's.
struct NormalSolution {
    Extended mu = 0, sigma = 0;
    std::string statement;
};
// For a condition SoughtProblem accepted.
NormalSolution SolveSought(NormalSought sought, const NormalGiven& given, Extended known, char separator);

} // namespace stochalon
