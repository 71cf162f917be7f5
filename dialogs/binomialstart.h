// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What a binomial window copies from the main window when it opens.

#include "core/checked.h"

#include <cstdint>

namespace stochalon {

class RowCoefficients;

// The value of the n field, the p of the selected cell's column, the selected cell's row
// (k + 1), and the coefficients the table run keeps, which serve the binomial dialog's sums
// for the table's n; nullptr where there is no table. The decimals of Optionen round the
// workings ("Rechenweg") as they round the table.
struct BinomialStart {
    std::int32_t n;
    Extended p;
    int row;
    RowCoefficients* tableCoefficients = nullptr;
    std::int32_t decimals = 4;
};

} // namespace stochalon
