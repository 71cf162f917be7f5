// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial ranges' inputs as the range window checks them, shared by the sub-commands
// that compute ranges and tests of the binomial distribution.

#include "app/cli/arguments.h"

#include "core/arithmetic_fault.h"
#include "core/binomialrange.h"

namespace stochalon::cli {

// Ends the command with the first problem of the named inputs, in the window's words.
inline void RequireValidRange(const RangeInputs& inputs, RangeInputSelection which) {
    if (const auto problem = FirstRangeProblem(RangeInputProblems(inputs), which))
        throw BadInput{DisplayMessage(*problem)};
}

} // namespace stochalon::cli
