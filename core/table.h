// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial table's layout and status texts, without any widgets.

#include "core/checked.h"
#include "core/tableshape.h"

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

// "   Berechnung läuft : " with the share of rows done after row k, right-aligned in
// three places, and "%".
std::string ProgressText(std::int32_t k, std::int32_t tableN);

inline constexpr const char* kStatusStarting = "   Berechnung läuft :  0%";
inline constexpr const char* kStatusReady = "  bereit!";

} // namespace stochalon
