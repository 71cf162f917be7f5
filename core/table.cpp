// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/table.h"

#include "core/kernels.h"
#include "core/numbertext.h"
#include "core/rowcoefficients.h"
#include "core/state.h"

#include <cmath>

namespace stochalon {

using namespace checked;

namespace {

// What a table's cells reuse from row to row: the coefficients and, per grid column, the
// logarithms of its p.
RowCoefficients rowCoefficients;
std::array<PowerLogs, kColumnCount> columnLogs;

} // namespace

std::int32_t LimitTableN(std::int64_t requested) {
    if (requested < kMinTableN)
        return kMinTableN;
    if (requested > kMaxTableN)
        return kMaxTableN;
    return static_cast<std::int32_t>(requested);
}

int ColumnWidth(std::int32_t decimals) {
    constexpr Extended kPixelsPerDecimal = 6.349206349206349206L; // 400/63
    return static_cast<int>(std::lround(decimals * kPixelsPerDecimal)) + 13;
}

std::string RowLabel(std::int32_t k, int columnWidth) {
    const std::string digits = std::to_string(k);
    const std::string group = columnWidth < 40 ? " " : "  ";
    std::string label = "  ";
    for (auto missing = digits.size(); missing < 4; ++missing)
        label += group;
    return label + digits;
}

RowCoefficients& TableRowCoefficients() {
    return rowCoefficients;
}

void StartRow(std::int32_t k) {
    if (k == 0) {
        rowCoefficients.Forget();
        columnLogs = {};
    }
    RowCoefficient = rowCoefficients.Of(TableN, k);
}

Extended ComputeCell(std::int32_t k, int column) {
    const Extended value = CumulativeCell(Narrow<std::uint32_t>(TableN), Narrow<std::uint32_t>(k), column,
                                          At(ColumnProbabilities, column), At(columnLogs, column));
    At(At(CumulativeTable, column), AddInt(k, 1)) = value;
    return value;
}

std::string CellText(Extended value) {
    std::string text = FixedText(value, 0, Decimals);
    if (!ShowOnes && text.front() == '1')
        text.clear();
    return text;
}

std::string ProgressText(std::int32_t k, std::int32_t tableN) {
    const Extended percent = Extended(k + 1) * 100 / tableN;
    return "   Berechnung läuft : " + FixedText(percent, 3, 0) + "%";
}

} // namespace stochalon
