// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program's shared state: one instance of each, alive for the whole run.

#include "core/checked.h"

#include <array>
#include <cstdint>
#include <string>

namespace stochalon {

inline constexpr int kColumnCount = 22; // grid columns: 0 holds the k labels, 1 … 21 a p each
inline constexpr int kFirstValueColumn = 1;
inline constexpr int kLastValueColumn = 21;
inline constexpr std::int32_t kMinTableN = 2;
inline constexpr std::int32_t kMaxTableN = 16000;

// The n of the table shown.
extern std::int32_t TableN;
// CumulativeTable[c][k + 1] = F(n, p_c, k) once row k of a run is computed; the entries
// of one column are contiguous. Column 0 and entry 0 are never written.
extern std::array<std::array<Extended, kMaxTableN + 1>, kColumnCount> CumulativeTable;
// C(n, k) of the table row being computed.
extern Extended RowCoefficient;
// C(n, k) of the most recent BinomialTerm call.
extern Extended LastCoefficient;
// p of grid columns 1 … 21; entry 0 belongs to the label column and is unused.
extern std::array<Extended, kColumnCount> ColumnProbabilities;
// Header texts of grid columns 0 … 21, at most 10 characters each.
extern std::array<std::string, kColumnCount> ColumnTitles;
// Decimals of a table cell, 4 … 9.
extern std::int32_t Decimals;
// When false, a table cell whose text begins with "1" stays empty.
extern bool ShowOnes;
// Set by the options dialog when a setting changed.
extern bool OptionsChanged;
// Set by the stop command, read by the table run, reset when a run ends.
extern bool StopRequested;

} // namespace stochalon
