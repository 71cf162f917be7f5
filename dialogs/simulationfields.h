// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The fields that several experiments of the Simulation window have alike, defined once,
// and how they are judged.

#include "core/keyfilters.h"
#include "core/questioninputs.h"
#include "core/simulation.h"
#include "dialogs/notedfield.h"

namespace stochalon {

// A true p may be 0 or 1: the experiment then shows a certain outcome.
inline constexpr FieldShape kTrueProbabilityField{"p", "(0 ≤ p ≤ 1)", 21, ProbabilityFilter};
inline constexpr FieldShape kRepetitionsField{"Wiederholungen", "(1 … 10000000)", 8, DigitFilter};
// The access letter of the repetitions' field on every page that has one: "Wieder&holungen".
inline constexpr char16_t kRepetitionsLetter = u'h';

inline std::optional<std::string> TrueProbabilityProblem(Extended p) {
    return UnitProblem("p", p, {.zeroAllowed = true, .oneAllowed = true});
}
inline std::optional<std::string> RepetitionsProblem(std::int64_t repetitions) {
    return WholeProblem("Wiederholungen", repetitions, 1, static_cast<std::int64_t>(kMaxRepetitions));
}

} // namespace stochalon
