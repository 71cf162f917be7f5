// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The fields that several pages of the binomial window have alike, defined once: n, which
// every page with a number of trials has, p, and the test's level α.

#include "core/keyfilters.h"
#include "dialogs/notedfield.h"

namespace stochalon {

inline constexpr FieldShape kTrialsField{"n", "(1 ≤ n ≤ 16000)", 5, DigitFilter};
inline constexpr FieldShape kProbabilityField{"p", "(0 < p < 1)", 21, ProbabilityFilter};
inline constexpr FieldShape kLevelField{"α", "(0 < α < 1)", 21, ProbabilityFilter, "Ni&veau α"};

} // namespace stochalon
