// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The working ("Rechenweg") of a random variable given as a table, as the window
// "Zufallsgröße" shows it and "zufallsgroesse --rechenweg" prints it: E(X) and Var(X) as
// their sums term by term and σ as the root of Var(X); of observed data, the mean, the sum of
// the squared deviations, the variance and standard deviation dividing by n and the sample's
// dividing by n − 1. The terms and the sums' values are exact fractions, as typed and as
// computed; beside each value its decimal, rounded as the style asks ("7/2 = 3,5",
// "35/12 ≈ 2,9167").

#include "core/randomvariable.h"
#include "core/working.h"

#include <cstddef>

namespace stochalon {

// A sum of more terms than this shows its first and last ones around "…" and the number of
// the terms left out: the terms between add nothing to how the sum is made, and a table of
// a hundred rows would otherwise fill the working with one line.
inline constexpr std::size_t kMostWrittenTerms = 10;

// The working of `summary`, the results of `table`.
WorkingSteps RandomVariableWorking(const RandomVariableTable& table, Weights weights,
                                   const RandomVariableSummary& summary, const WorkingStyle& style);

} // namespace stochalon
