// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/state.h"

namespace stochalon {

// Starts at 0, before any table is computed.
std::int32_t TableN = 0;
std::array<std::array<Extended, kMaxTableN + 1>, kColumnCount> CumulativeTable{};
Extended RowCoefficient = 0;
Extended LastCoefficient = 0;

// Entry 0 belongs to the label column. Thirds and sixths are written as quotients, so they hold
// full extended precision, and entries 1 … 21 line up with ColumnTitles.
std::array<Extended, kColumnCount> ColumnProbabilities = {
    0.0L,  0.02L, 0.03L,       0.04L, 0.05L, 0.10L,       1.0L / 6.0L, 0.20L, 0.30L, 1.0L / 3.0L, 0.40L,
    0.50L, 0.60L, 2.0L / 3.0L, 0.70L, 0.80L, 5.0L / 6.0L, 0.90L,       0.95L, 0.96L, 0.97L,       0.98L,
};

std::array<std::string, kColumnCount> ColumnTitles = {
    " k  \\  p", "0.02", "0.03", "0.04", "0.05", "0.10", "1/6",  "0.20", "0.30", "1/3",  "0.40",
    "0.50",      "0.60", "2/3",  "0.70", "0.80", "5/6",  "0.90", "0.95", "0.96", "0.97", "0.98",
};

// The start settings: four decimals, with cells of "1" shown.
std::int32_t Decimals = 4;
bool ShowOnes = true;
bool OptionsChanged = false;
bool StopRequested = false;

} // namespace stochalon
