// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/stringgrid.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QTest>

#include <gtest/gtest.h>

namespace stochalon {
namespace {

// A small table as the main window lays it out: k down the fixed column, p across the fixed
// row, the corner empty.
class GridAccessibilityTest : public ::testing::Test {
  protected:
    // The grid has three columns and four rows. Column 0 and row 0 are the fixed headers, so the
    // accessible data area is 2 columns by 3 rows. Grid cell (col, row) holds "0,<col><row>". For
    // example, grid column 2, row 3 holds "0,23".
    void SetUp() override {
        grid.resize(400, 300);
        grid.SetColCount(3);
        grid.SetRowCount(4);
        for (int col = 1; col < 3; ++col)
            grid.SetCell(col, 0, col == 1 ? "0,1" : "0,5");
        for (int row = 1; row < 4; ++row) {
            // Row headers carry a leading blank, as in " 2". The tests expect "2" as the row
            // description, so the accessible text comes without that blank.
            grid.SetCell(0, row, QStringLiteral(" %1").arg(row - 1).toStdString());
            for (int col = 1; col < 3; ++col)
                grid.SetCell(col, row, QStringLiteral("0,%1%2").arg(col).arg(row).toStdString());
        }
        grid.show();
        // The tests use focus and key clicks, so the grid must be a window that is actually on
        // screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    QAccessibleTableInterface* Table() {
        // queryAccessibleInterface can return null. Table then returns null, which the tests catch
        // with ASSERT_NE before using the table.
        QAccessibleInterface* grid_ = QAccessible::queryAccessibleInterface(&grid);
        return grid_ ? grid_->tableInterface() : nullptr;
    }

    StringGrid grid;
};

TEST_F(GridAccessibilityTest, ReadsAsATableWithKAndPAsHeadersAndEveryCellsText) {
    QAccessibleTableInterface* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&grid)->role(), QAccessible::Table);
    // The counts leave out the fixed header row and column. Four grid rows give 3, and three grid
    // columns give 2.
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 2);
    // Accessible column 1 is grid column 2, whose header cell holds "0,5".
    EXPECT_EQ(table->columnDescription(1), "0,5");
    EXPECT_EQ(table->rowDescription(2), "2");
    struct Case {
        int row, column;
        const char* text;
    };
    // Accessible (row, column) maps to grid (column + 1, row + 1). Case {2, 1} is therefore grid
    // column 2, row 3, which holds "0,23".
    for (const Case& c : {Case{0, 0, "0,11"}, Case{2, 1, "0,23"}, Case{1, 0, "0,12"}}) {
        QAccessibleInterface* cell = table->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->text(QAccessible::Name), c.text) << c.row << "," << c.column;
        QAccessibleTableCellInterface* place = cell->tableCellInterface();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->rowIndex(), c.row);
        EXPECT_EQ(place->columnIndex(), c.column);
        // Header cells come from the fixed row and column: accessible column 0 takes grid column
        // 1's header "0,1".
        EXPECT_EQ(place->columnHeaderCells().value(0)->text(QAccessible::Name),
                  c.column == 0 ? "0,1" : "0,5");
        EXPECT_EQ(place->rowHeaderCells().value(0)->text(QAccessible::Name), QString::number(c.row));
    }
    // The same cell is the same object each time it is asked for.
    EXPECT_EQ(table->cellAt(1, 1), table->cellAt(1, 1));
    // Row 3 lies past the last data row (rows 0 to 2), so there is no cell.
    EXPECT_EQ(table->cellAt(3, 0), nullptr);
}

TEST_F(GridAccessibilityTest, TheSelectedCellIsSelectedAndFocusedAndMovesWithTheKeys) {
    grid.setFocus();
    // Select takes grid coordinates, so (1, 1) is accessible (0, 0). Down then Right moves to grid
    // (2, 2), which is accessible (1, 1).
    grid.Select(1, 1);
    QTest::keyClick(&grid, Qt::Key_Down);
    QTest::keyClick(&grid, Qt::Key_Right);

    QAccessibleTableInterface* table = Table();
    ASSERT_EQ(table->selectedCells().size(), 1);
    QAccessibleInterface* selected = table->selectedCells().front();
    EXPECT_EQ(selected, table->cellAt(1, 1));
    EXPECT_TRUE(selected->state().selected);
    EXPECT_TRUE(selected->state().focused);
    EXPECT_FALSE(table->cellAt(0, 0)->state().selected);
    // The grid's focus child must be the same object as the selected cell, not merely an equal
    // one.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&grid)->focusChild(), selected);
}

TEST_F(GridAccessibilityTest, ANewSizeReadsWithTheCellsAtTheirNewPlaces) {
    QAccessibleTableInterface* table = Table();
    // Accessible (2, 1) is grid row 3. That row no longer exists once the row count drops to 2.
    QAccessibleInterface* lastBefore = table->cellAt(2, 1);
    grid.SetColCount(5);
    grid.SetRowCount(2);
    grid.SetCell(4, 1, "0,99");
    // Two grid rows minus the header give 1 data row, and five columns minus the header give 4.
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->cellAt(0, 3)->text(QAccessible::Name), "0,99");
    // Grid column 2, row 1 survives the resize and keeps its old text "0,21".
    EXPECT_EQ(table->cellAt(0, 1)->text(QAccessible::Name), "0,21");
    EXPECT_FALSE(lastBefore->isValid()); // its row is gone
}

} // namespace
} // namespace stochalon
