// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The working of a completed four-field table as a student writes it: Bayes' formula with
// the numbers filled in, and the independence check with its equation. The numbers of the
// table are exact, so the filled-in values are written exactly too (a short decimal where
// one is exact, the fraction otherwise, as core/rationaltext writes them); only the answer
// at the end of a chain is rounded, to the decimals of the style with "≈", or written with
// all its digits.

#include "core/fourfoldtable.h"
#include "core/working.h"

#include <string>

namespace stochalon {

// The value written exactly and, where that is not the number the style writes, beside it
// rounded: "19/217 ≈ 0,0876", "0,123456 ≈ 0,1235", "0,5".
std::string ExactAndWrittenText(const Rational& value, const WorkingStyle& style);

// The working of a complete solution; nothing for one that is not complete.
WorkingSteps FourfoldWorking(const FourfoldSolution& solution, const EventNames& names,
                             const WorkingStyle& style);

} // namespace stochalon
