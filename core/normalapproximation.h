// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// How good the normal approximation of a discrete distribution is for an asked event: the
// exact probability beside N(μ; σ²) with and without continuity correction, for the
// binomial distribution also the Poisson approximation with λ = n·p, and the Laplace
// condition σ > 3.

#pragma once

#include "core/probabilityquestion.h"

#include <optional>
#include <string>
#include <vector>

namespace stochalon {

struct NormalApproximation {
    Extended mean = 0, sigma = 0;
    Extended exact = 0;
    Extended corrected = 0;   // with continuity correction
    Extended uncorrected = 0; // without
    // Written out with the numbers: "Φ((60 + 0,5 − 50)/5) − Φ((40 − 0,5 − 50)/5)".
    std::string correctedFormula, uncorrectedFormula;
    std::optional<Extended> poisson; // with λ = μ, when asked for
    bool laplace = false;            // σ > 3
};

// For a discrete distribution and the event of a question it accepted; `withPoisson` adds
// the Poisson approximation (for the binomial distribution).
NormalApproximation ApproximateNormally(const Distribution& distribution, const Question& question,
                                        bool withPoisson, char separator);

// "σ = 4,58 > 3: die Näherung ist brauchbar", or "σ = 2,18 ≤ 3: die Näherung ist nicht
// brauchbar", as the window shows it.
std::string LaplaceVerdict(const NormalApproximation& approximation, char separator);

// The command "naeherung" writes every value with all its digits, each after the line's
// last " = ", and the condition as "Laplace-Bedingung: σ = 5 > 3 (erfüllt)"; the window
// writes four digits, each approximation without its formula, which its working shows, and
// with its deviation from the exact value ("Normalverteilung mit Stetigkeitskorrektur:
// 0,9643 (Abweichung −0,0005286)"), and the condition as LaplaceVerdict.
enum class ApproximationStyle { Command, Window };

// The exact value, the normal approximations with and without continuity correction, the
// Poisson approximation where asked for, and the Laplace condition.
std::vector<std::string> ApproximationLines(const NormalApproximation& approximation,
                                            const Question& question, char separator,
                                            ApproximationStyle style = ApproximationStyle::Command);

} // namespace stochalon
