// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial table without any widgets: layout arithmetic and the per-cell steps that
// the main window and the command line both run, so that both show the same numbers.

#include "core/checked.h"

#include <cstdint>
#include <string>

namespace stochalon {

// Limits a requested n to the table's range 2 … 16000.
std::int32_t LimitTableN(std::int64_t requested);

// Width in pixels of every grid column for the given number of decimals (4 … 9):
// round(decimals · 400/63) + 13, that is 38, 45, 51, 57, 64, 70.
int ColumnWidth(std::int32_t decimals);

// Label of row k: k right-aligned in four digit places, two blanks per missing digit
// (one in the narrow 38-pixel column), behind two leading blanks.
std::string RowLabel(std::int32_t k, int columnWidth);

// Starts row k of the table for TableN: RowCoefficient := C(TableN, k). Row 0 starts a
// new table, which reuses nothing from the last one.
void StartRow(std::int32_t k);

class RowCoefficients;
// The coefficients of the table's rows, kept for the n of the last table run; the binomial
// dialog reads them when it computes for the same n.
RowCoefficients& TableRowCoefficients();

// Computes F(TableN, p_c, k) for grid column c, stores it in CumulativeTable[c][k + 1]
// and returns it. Rows must be started in ascending k.
Extended ComputeCell(std::int32_t k, int column);

// Cell text of a value: FixedText with Decimals decimals, or empty for a value that
// reads as 1 when ShowOnes is off.
std::string CellText(Extended value);

// "   Berechnung läuft : " with the share of rows done after row k, right-aligned in
// three places, and "%".
std::string ProgressText(std::int32_t k, std::int32_t tableN);

inline constexpr const char* kStatusStarting = "   Berechnung läuft :  0%";
inline constexpr const char* kStatusReady = "  bereit!";

} // namespace stochalon
