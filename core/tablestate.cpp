// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/tablestate.h"

#include "core/numbertext.h"

#include <algorithm>

namespace stochalon {

using namespace checked;

namespace {

// Entry 0 is the label column's 0; entries 1 to 21 match kStartTitles by index, and the thirds and
// sixths are written as quotients so they keep full long double precision instead of a rounded
// decimal.
constexpr std::array<Extended, kColumnCount> kStartProbabilities = {
    0.0L,  0.02L, 0.03L,       0.04L, 0.05L, 0.10L,       1.0L / 6.0L, 0.20L, 0.30L, 1.0L / 3.0L, 0.40L,
    0.50L, 0.60L, 2.0L / 3.0L, 0.70L, 0.80L, 5.0L / 6.0L, 0.90L,       0.95L, 0.96L, 0.97L,       0.98L,
};

constexpr std::array<const char*, kColumnCount> kStartTitles = {
    " k  \\  p", "0.02", "0.03", "0.04", "0.05", "0.10", "1/6",  "0.20", "0.30", "1/3",  "0.40",
    "0.50",      "0.60", "2/3",  "0.70", "0.80", "5/6",  "0.90", "0.95", "0.96", "0.97", "0.98",
};

} // namespace

TableState::TableState(TableOptions options)
    : ColumnProbabilities(kStartProbabilities), Decimals(options.decimals), ShowOnes(options.showOnes) {
    // ColumnTitles holds std::string, so the C-string titles are copied in one by one here rather
    // than in the initializer list.
    std::copy(kStartTitles.begin(), kStartTitles.end(), ColumnTitles.begin());
}

void TableState::SetOptions(const TableOptions& options) {
    Decimals = options.decimals;
    ShowOnes = options.showOnes;
}

void TableState::StartRow(std::int32_t k) {
    if (k == 0) {
        // Only row 0 clears the kept coefficients and per-column logarithms, so a table for a new
        // TableN starts fresh, while rows 1, 2, … of the same run build on what earlier rows left
        // behind.
        rowCoefficients_.Forget();
        columnLogs_ = {};
    }
    // ComputeCell reads RowCoefficient, so StartRow(k) must come before the ComputeCell calls for
    // every column of row k.
    RowCoefficient = rowCoefficients_.Of(TableN, k);
}

Extended TableState::ComputeCell(std::int32_t k, int column) {
    const Extended value = CumulativeCell(Narrow<std::uint32_t>(TableN), Narrow<std::uint32_t>(k), column,
                                          At(ColumnProbabilities, column), RowCoefficient, CumulativeTable,
                                          At(columnLogs_, column));
    // Slot k + 1 of the column receives the value, so row k = 0 lands in slot 1; the whole
    // CumulativeTable was passed in above, so CumulativeCell can draw on the rows already stored.
    At(At(CumulativeTable, column), AddInt(k, 1)) = value;
    return value;
}

std::string TableState::CellText(Extended value) const {
    std::string text = FixedText(value, 0, Decimals);
    // The test is on the rounded text, not on the value, so with 4 decimals 0.99996, written
    // "1.0000", is blanked as well as an exact 1.
    if (!ShowOnes && text.front() == '1')
        text.clear();
    return text;
}

} // namespace stochalon
