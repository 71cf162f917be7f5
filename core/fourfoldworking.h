// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The working of a completed four-field table as a student writes it: Bayes' formula with
// the numbers filled in, the independence check with its equation, and the natural
// frequencies, the same answer told in counts of persons. The numbers of the
// table are exact, so the filled-in values are written exactly too (a short decimal where
// one is exact, the fraction otherwise, as core/rationaltext writes them); only the answer
// at the end of a chain is rounded, to the decimals of the style with "≈", or written with
// all its digits.

#include "core/fourfoldtable.h"
#include "core/working.h"

#include <optional>
#include <string>
#include <vector>

namespace stochalon {

// The value written exactly and, where that is not the number the style writes, beside it
// rounded: "19/217 ≈ 0,0876", "0,123456 ≈ 0,1235", "0,5".
std::string ExactAndWrittenText(const Rational& value, const WorkingStyle& style);

// The persons the natural frequencies count, unless the user says otherwise: enough for the
// rare events of a medical test to come out whole.
inline constexpr int kDefaultPopulation = 10000;

// The natural frequencies of a complete solution for `population` persons: "Von 10000
// Personen sind 100 krank; …", counts whole where they come out whole, otherwise with one
// decimal, and P(A|B) as the quotient of two counts.
std::vector<std::string> NaturalFrequencyLines(const FourfoldSolution& solution, const EventNames& names,
                                               const Rational& population, const WorkingStyle& style);

// The working of a complete solution, with the natural frequencies where `population` is
// given; nothing for a solution that is not complete.
WorkingSteps FourfoldWorking(const FourfoldSolution& solution, const EventNames& names,
                             const std::optional<Rational>& population, const WorkingStyle& style);

} // namespace stochalon
