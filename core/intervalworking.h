// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The working of the binomial intervals with their formulas filled in: μ and σ, the
// σ-intervals ("μ ± 1,96σ ≈ 50 ± 9,8 ⇒ 41 ≤ X ≤ 59") and the confidence interval for p
// (the point estimate h = k/n, c from γ, Wilson's inequality with its numbers and its
// solution, and the Clopper-Pearson interval's conditions).

#include "core/binomialrange.h"
#include "core/confidenceinterval.h"
#include "core/sigmainterval.h"
#include "core/working.h"

namespace stochalon {

// "μ = n · p = 100 · 0,5 = 50", "σ = √(n · p · (1 − p)) = √(100 · 0,5 · 0,5) = 5".
WorkingSteps MomentsWorking(std::uint32_t n, const ExactProbability& p, const BinomialMoments& moments,
                            const WorkingStyle& style);

// μ and σ, then each σ-interval: its ends, the whole numbers inside, their probability as
// an F-term.
WorkingSteps SigmaWorking(std::uint32_t n, const ExactProbability& p, const SigmaIntervals& intervals,
                          const WorkingStyle& style);

// The textbooks' rounded quantiles c for γ = 90 %, 95 % and 99 %, which the working uses
// and names as such; for any other γ it uses the exact one.
struct RoundedQuantile {
    Extended gamma;
    Extended c;
};
inline constexpr RoundedQuantile kRoundedQuantiles[] = {{0.90L, 1.64L}, {0.95L, 1.96L}, {0.99L, 2.58L}};

WorkingSteps ConfidenceWorking(std::uint32_t n, std::uint32_t k, Extended gamma,
                               const ConfidenceIntervals& intervals, const WorkingStyle& style);

} // namespace stochalon
