// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/celltexts.h"

#include "core/arithmetic_fault.h"

#include <gtest/gtest.h>

#include <string>

namespace stochalon {
namespace {

// A 22×3 grid's last cell keeps every text unchanged, from empty through longer than fifteen bytes
// to non-ASCII. SetText reports a change for each text except "", which the cell already held, and
// the neighbouring cell stays empty.
TEST(CellTexts, KeepsShortAndLongTexts) {
    CellTexts cells;
    cells.Resize(22, 3);
    const std::string texts[] = {
        "",     "0.1326", "0.123456789", "123456789012345", "1234567890123456", "Anzahl der Elemente (n)",
        "läuft"};
    for (const std::string& text : texts) {
        EXPECT_TRUE(cells.SetText(21, 2, text) || text.empty()) << text;
        EXPECT_EQ(cells.Text(21, 2), text);
        EXPECT_EQ(cells.Text(20, 2), "");
    }
}

// SetText reports whether the stored text changed, for short and long texts alike, and when a long
// text is replaced by a short one.
TEST(CellTexts, ReportsWhetherTheTextChanged) {
    CellTexts cells;
    cells.Resize(2, 2);
    EXPECT_TRUE(cells.SetText(1, 1, "0.5000"));
    EXPECT_FALSE(cells.SetText(1, 1, "0.5000"));
    EXPECT_TRUE(cells.SetText(1, 1, "a text longer than fifteen bytes"));
    EXPECT_FALSE(cells.SetText(1, 1, "a text longer than fifteen bytes"));
    EXPECT_TRUE(cells.SetText(1, 1, "short"));
    EXPECT_EQ(cells.Text(1, 1), "short");
}

// Resize keeps only the cells that lie inside both sizes; cells it adds start empty, so (2,2),
// dropped at 2×2, is empty again at 4×4.
TEST(CellTexts, ResizingKeepsTheCellsInsideBothSizes) {
    CellTexts cells;
    cells.Resize(3, 3);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row)
            cells.SetText(col, row, std::to_string(col) + "/" + std::to_string(row) + " and some more text");
    cells.Resize(3, 5); // rows only
    EXPECT_EQ(cells.Text(2, 2), "2/2 and some more text");
    EXPECT_EQ(cells.Text(2, 4), "");
    cells.Resize(2, 2); // both
    EXPECT_EQ(cells.Text(1, 1), "1/1 and some more text");
    cells.Resize(4, 4);
    EXPECT_EQ(cells.Text(0, 1), "0/1 and some more text");
    EXPECT_EQ(cells.Text(2, 2), "");
    EXPECT_EQ(cells.Text(3, 3), "");
}

// An index one past the last column or row, or a negative one, throws ArithmeticFault, both on
// reading and on writing.
TEST(CellTexts, ACellOutsideIsARangeFault) {
    CellTexts cells;
    cells.Resize(22, 101);
    EXPECT_THROW(cells.Text(22, 0), ArithmeticFault);
    EXPECT_THROW(cells.SetText(0, 101, "x"), ArithmeticFault);
    EXPECT_THROW(cells.Text(-1, 0), ArithmeticFault);
}

} // namespace
} // namespace stochalon
