// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The working ("Rechenweg") of the window "Wahrscheinlichkeitsrechner" and of the commands
// "verteilung" and "naeherung": the event split into terms P(X ≤ x), written in the school's
// notation where it has one ("1 − F(100; 0,5; 59)", "Φ(2)" after "z = (130 − 100)/15 = 2"),
// then in numbers: "P(X ≥ 60) = 1 − P(X ≤ 59) = 1 − F(100; 0,5; 59) ≈ 1 − 0,9716 = 0,0284".
// The last value of a line is rounded as its terms are, so that the line adds up as written;
// its sign says whether it does.

#include "core/distribution.h"
#include "core/normalapproximation.h"
#include "core/normalparameters.h"
#include "core/probabilityquestion.h"
#include "core/working.h"

#include <cstdint>
#include <span>
#include <string>

namespace stochalon {

// How a working writes P(X ≤ x): as it is, as the binomial F(n; p; k), or, of the normal
// distribution, as Φ(z) with its z = (x − μ)/σ on a line of its own.
struct TermNotation {
    enum class Kind { Plain, Binomial, Normal };
    Kind kind = Kind::Plain;
    std::uint32_t n = 0; // of the binomial distribution
    Rational p;
};
// The notation of a distribution of `type` with the parameters `texts` ReadDistribution
// accepted.
TermNotation NotationOf(const DistributionType& type, std::span<const std::string> texts);

// The answer to a question JudgeQuestion accepted: the event in its terms, or of a quantile
// the neighbouring values and the sentence (discrete), the standardisation (normal).
WorkingSteps QuestionWorking(const Distribution& distribution, const TermNotation& notation,
                             const QuestionAnswer& answer, const Question& question,
                             const WorkingStyle& style);

// The sought μ or σ of the normal distribution: the condition, the standardised end, the
// parameter.
WorkingSteps SoughtWorking(NormalSought sought, const NormalGiven& given, const NormalSolution& solution,
                           const WorkingStyle& style);

// The normal approximation of a discrete distribution: μ and σ, the event's z-values and
// Φ-terms with and without continuity correction, the Poisson approximation where it was
// computed, the Laplace condition.
WorkingSteps ApproximationWorking(const NormalApproximation& approximation, const TermNotation& notation,
                                  const Question& question, const WorkingStyle& style);

} // namespace stochalon
