// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/table.h"
#include "core/tablestate.h"
#include "tests/core/same_bits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// The expected widths are indexed from decimals − 4, so the array runs over four to nine decimals
// in order: four decimals give 38 and nine give 70.
TEST(TableLayout, ColumnWidthPerDecimals) {
    const int expected[] = {38, 45, 51, 57, 64, 70};
    for (int decimals = 4; decimals <= 9; ++decimals)
        EXPECT_EQ(ColumnWidth(decimals), expected[decimals - 4]) << decimals;
}

// The padding depends on the width as well as on k. In these cases every label keeps two leading
// spaces before a four-digit number. Each empty digit place adds two spaces at widths 40 and up,
// and one at 38 and 39. For k = 7, with three empty places, that gives 2 + 3·2 = 8 spaces at width
// 45 and 2 + 3 = 5 at width 38.
TEST(TableLayout, RowLabelsPadFourDigitPlaces) {
    const struct {
        std::int32_t k;
        int width;
        const char* label;
    } cases[] = {
        {7, 45, "        7"},   {42, 45, "      42"}, {365, 45, "    365"}, {1000, 45, "  1000"},
        {15999, 70, "  15999"}, {7, 38, "     7"},    {42, 38, "    42"},   {365, 38, "   365"},
        {1000, 38, "  1000"},   {0, 39, "     0"},    {0, 40, "        0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RowLabel(c.k, c.width), c.label) << c.k << " at " << c.width;
}

// LimitTableN clamps n into [2, 16000]. Zero and negative values become 2.
TEST(TableLayout, NIsLimitedToTheTable) {
    EXPECT_EQ(LimitTableN(-5), 2);
    EXPECT_EQ(LimitTableN(0), 2);
    EXPECT_EQ(LimitTableN(2), 2);
    EXPECT_EQ(LimitTableN(500), 500);
    EXPECT_EQ(LimitTableN(16000), 16000);
    EXPECT_EQ(LimitTableN(20000), 16000);
}

// The first argument is the row just finished, so row r of N gives (r + 1)/N as a percentage,
// right-aligned in three places. It rounds to the nearest percent rather than truncating: 2/3
// gives 67.
TEST(TableProgress, RightAlignedPercentAfterEachRow) {
    EXPECT_EQ(ProgressText(0, 4), "   Berechnung läuft :  25%");
    EXPECT_EQ(ProgressText(1, 4), "   Berechnung läuft :  50%");
    EXPECT_EQ(ProgressText(3, 4), "   Berechnung läuft : 100%");
    EXPECT_EQ(ProgressText(0, 100), "   Berechnung läuft :   1%");
    EXPECT_EQ(ProgressText(0, 3), "   Berechnung läuft :  33%");
    EXPECT_EQ(ProgressText(1, 3), "   Berechnung läuft :  67%");
}

// Computes the whole table for n the way a run does, row by row.
void ComputeTable(TableState& table, std::int32_t n) {
    // TableN is set before any row is started, in the same order the bit-for-bit test below uses.
    table.TableN = n;
    for (std::int32_t k = 0; k < n; ++k) {
        // StartRow(k) comes before the cells of row k. In the test below, the row coefficient is
        // checked right after this call.
        table.StartRow(k);
        for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
            table.ComputeCell(k, c);
    }
}

// Stored values sit at index k + 1 of their column, so [11][1] is k = 0 and [11][2] is k = 1. With
// p = 0.5 and n = 2, these are 1/4 and 3/4. For p = 0.02 and k = 1, the value is 1 − 0.02² =
// 0.9996.
TEST(TableCells, StoredValuesAndTexts) {
    TableState table;
    table.Decimals = 4;
    table.ShowOnes = true;
    ComputeTable(table, 2);
    EXPECT_EQ(table.CellText(table.CumulativeTable[11][1]), "0.2500"); // p = 0.50, k = 0
    EXPECT_EQ(table.CellText(table.CumulativeTable[11][2]), "0.7500");
    EXPECT_EQ(table.CellText(table.CumulativeTable[1][2]), "0.9996"); // p = 0.02, k = 1
}

TEST(TableCells, OnesAreHiddenOnlyWhereTheyReadAsOne) {
    TableState table;
    table.Decimals = 4;
    ComputeTable(table, 10);
    // ShowOnes and Decimals change only the text. The table is computed once, and every later
    // assertion reads the same stored values.
    table.ShowOnes = false;
    EXPECT_EQ(table.CellText(table.CumulativeTable[1][6]), ""); // F(10, 0.02, 5) = 0.99999998…
    EXPECT_EQ(table.CellText(table.CumulativeTable[1][2]), "0.9838");
    table.ShowOnes = true;
    EXPECT_EQ(table.CellText(table.CumulativeTable[1][6]), "1.0000");
    // At nine decimals, F(10, 0.5, 5) = 638/1024 = 0.623046875 is written in full.
    table.Decimals = 9;
    EXPECT_EQ(table.CellText(table.CumulativeTable[11][6]), "0.623046875");
}

// The table by the plain steps, one coefficient and one cell at a time, with the library's
// logarithm and exponential taken afresh every time: what a build must store.
struct PlainRow {
    // This holds C(n, k) for the row.
    Extended coefficient;
    // The array is indexed by column number like ColumnProbabilities. Only kFirstValueColumn
    // through kLastValueColumn are filled.
    std::array<Extended, kColumnCount> cells;
};

std::vector<PlainRow> PlainTable(const TableState& table, std::int32_t n) {
    std::vector<PlainRow> rows(static_cast<std::size_t>(n));
    std::array<Extended, kColumnCount> previous{};
    for (std::int32_t k = 0; k < n; ++k) {
        PlainRow& row = rows[static_cast<std::size_t>(k)];
        // Since C(n, k) = C(n, n − k), the loop runs min(k, n − k) times.
        const std::int32_t steps = std::min(k, n - k);
        row.coefficient = 1;
        for (std::int32_t j = 1; j <= steps; ++j)
            row.coefficient = row.coefficient / j * (n - steps + j);
        for (std::size_t c = kFirstValueColumn; c <= kLastValueColumn; ++c) {
            const Extended p = table.ColumnProbabilities[c];
            if (k == 0) {
                // For k = 0 the value is (1 − p)ⁿ, with no earlier value to add.
                row.cells[c] = std::exp(n * std::log(1 - p));
            } else {
                // The row's term p^k · C(n, k) · (1 − p)^(n−k) is added to the column's previous
                // cumulative value. The factors are multiplied in exactly this order.
                Extended a = std::exp(k * std::log(p));
                a = a * row.coefficient;
                const Extended b = std::exp((n - k) * std::log(1 - p));
                row.cells[c] = b * a + previous[c];
            }
            // This keeps the column's running sum for the next row.
            previous[c] = row.cells[c];
        }
    }
    return rows;
}

// Every coefficient and every stored value of builds of several sizes, one after another,
// and a build after a column's p changed, bit for bit as the plain steps give them.
TEST(TableCells, EveryStoredValueIsThatOfThePlainSteps) {
    const struct {
        std::int32_t n;
        int column;
        Extended p;
    } builds[] = {{2, 1, 0.02L},     {37, 1, 0.02L},         {401, 1, 0.02L},    {2713, 1, 0.02L},
                  {16000, 1, 0.02L}, {401, 7, 0.123456789L}, {2713, 21, 0.999L}, {37, 11, 0.5L}};
    // One TableState serves all builds in turn, so each build also checks that a new TableN and p
    // replace the earlier ones.
    TableState table;
    const auto defaults = table.ColumnProbabilities;
    for (const auto& build : builds) {
        table.ColumnProbabilities[static_cast<std::size_t>(build.column)] = build.p;
        const std::vector<PlainRow> plain = PlainTable(table, build.n);
        table.TableN = build.n;
        // This counts every mismatch but reports only the first three. The total is checked at the
        // end.
        int wrong = 0;
        for (std::int32_t k = 0; k < build.n; ++k) {
            const PlainRow& expected = plain[static_cast<std::size_t>(k)];
            table.StartRow(k);
            if (!SameBits(table.RowCoefficient, expected.coefficient) && ++wrong <= 3)
                ADD_FAILURE() << "C(" << build.n << ", " << k << ")";
            for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c) {
                const auto column = static_cast<std::size_t>(c);
                const Extended shown = table.ComputeCell(k, c);
                const Extended stored = table.CumulativeTable[column][static_cast<std::size_t>(k) + 1];
                // Both the value ComputeCell returns and the one it stores must match the plain
                // steps.
                if ((!SameBits(stored, expected.cells[column]) || !SameBits(shown, stored)) && ++wrong <= 3)
                    ADD_FAILURE() << "n = " << build.n << ", k = " << k << ", column " << c;
            }
        }
        EXPECT_EQ(wrong, 0) << "n = " << build.n;
        // Restoring the defaults keeps each build to one changed column.
        table.ColumnProbabilities = defaults;
    }
}

} // namespace
} // namespace stochalon
