// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The working of a significance test: the systematic trial of each side's rejection region
// (core/searchworking.h), the decision rule as a sentence, and the errors with their
// formulas filled in. Shared by the ranges page, the test page and the commands
// "ablehnungsbereich" and "hypothesentest".

#include "core/hypothesistest.h"
#include "core/working.h"

#include <optional>
#include <string>

namespace stochalon {

// "Entscheidungsregel: Ist X ≤ 41, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt."
std::string DecisionRule(const std::optional<TailRegion>& low, const std::optional<TailRegion>& high);

// The three regions of the ranges page at level α: left, right, and two-sided with α/2 on
// each side, each with its trial and its decision rule.
WorkingSteps RejectionRegionsWorking(std::uint32_t n, const ExactProbability& p,
                                     const ExactProbability& alpha, const RejectionRegions& regions,
                                     const WorkingStyle& style);

// The test at p₀ and α, and where a true p₁ is given its errors there.
struct ErrorsAtP1 {
    ExactProbability p1;
    TestErrors errors;
};
WorkingSteps HypothesisTestWorking(const HypothesisTest& test, const ExactProbability& p0,
                                   const ExactProbability& alpha, TestSide side,
                                   const std::optional<ErrorsAtP1>& atP1, const WorkingStyle& style);

} // namespace stochalon
