// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/table.h"

#include "core/numbertext.h"

#include <cmath>

namespace stochalon {

using namespace checked;

// Values outside the range are clamped: 1 becomes 2 and 20000 becomes 16000.
std::int32_t LimitTableN(std::int64_t requested) {
    if (requested < kMinTableN)
        return kMinTableN;
    if (requested > kMaxTableN)
        return kMaxTableN;
    return static_cast<std::int32_t>(requested);
}

int ColumnWidth(std::int32_t decimals) {
    constexpr Extended kPixelsPerDecimal = 6.349206349206349206L; // 400/63
    // For 4 decimals: 4 · 6,349 = 25,4, which rounds to 25, plus 13 gives 38. For 9 decimals:
    // 57,14 rounds to 57, giving 70.
    return static_cast<int>(std::lround(decimals * kPixelsPerDecimal)) + 13;
}

std::string RowLabel(std::int32_t k, int columnWidth) {
    const std::string digits = std::to_string(k);
    const std::string group = columnWidth < 40 ? " " : "  ";
    std::string label = "  ";
    // For k = 7 in a 45-pixel column, three digits are missing, so the label is two blanks, then
    // six blanks, then "7".
    for (auto missing = digits.size(); missing < 4; ++missing)
        label += group;
    return label + digits;
}

std::string ProgressText(std::int32_t k, std::int32_t tableN) {
    // Row k counts as done, hence k + 1: k = 49 of n = 100 gives 50%.
    const Extended percent = Extended(k + 1) * 100 / tableN;
    return "   Berechnung läuft : " + FixedText(percent, 3, 0) + "%";
}

} // namespace stochalon
