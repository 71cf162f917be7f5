// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/stringgrid.h"

#include "core/table.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// Notes the rectangles the grid paints.
class PaintRecorder : public QObject {
  public:
    std::vector<QRect> painted;

  protected:
    // Records the rectangle of each paint event in order; returning false lets the grid still
    // paint.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.push_back(static_cast<QPaintEvent*>(event)->rect());
        return false;
    }
};

// The table's layout: 22 columns 38 pixels wide, 101 rows.
class StringGridTest : public ::testing::Test {
  protected:
    // The grid waits until it is exposed, so CellRect and the grabbed pixels reflect the layout on
    // screen.
    void SetUp() override {
        grid.resize(600, 400);
        grid.SetDefaultColWidth(38);
        grid.SetColCount(22);
        grid.SetRowCount(101);
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    // Only visible cells have a centre worth clicking; off-screen cells have an empty rectangle.
    QPoint CentreOf(int col, int row) const { return grid.CellRect(col, row).center(); }

    StringGrid grid;
};

// Each cell is 38 wide plus a 1-pixel line, a pitch of 39, and 16 high plus 1, a pitch of 17. Cell
// (3, 2) therefore sits at 3·39 = 117, 2·17 = 34. Column 21 would start at 819, past the 600-pixel
// width.
TEST_F(StringGridTest, CellsSitAtTheirPitchesBehindTheFixedHeaderAndLabels) {
    EXPECT_EQ(grid.CellRect(0, 0), QRect(0, 0, 38, 16));
    EXPECT_EQ(grid.CellRect(1, 1), QRect(39, 17, 38, 16));
    EXPECT_EQ(grid.CellRect(3, 2), QRect(117, 34, 38, 16));
    EXPECT_TRUE(grid.CellRect(21, 1).isEmpty());  // right of the screen
    EXPECT_TRUE(grid.CellRect(1, 100).isEmpty()); // below it
}

// After scrolling, column 5 follows fixed column 0 at x = 39 and column 6 at 78, row 40 follows
// header row 0 at y = 17, and column 4 has left the screen.
TEST_F(StringGridTest, ScrollingMovesWholeColumnsAndRowsBehindTheFixedOnes) {
    grid.SetLeftCol(5);
    grid.SetTopRow(40);
    EXPECT_EQ(grid.LeftCol(), 5);
    EXPECT_EQ(grid.TopRow(), 40);
    EXPECT_EQ(grid.CellRect(5, 40), QRect(39, 17, 38, 16));
    EXPECT_EQ(grid.CellRect(0, 40), QRect(0, 17, 38, 16));
    EXPECT_EQ(grid.CellRect(6, 0), QRect(78, 0, 38, 16));
    EXPECT_TRUE(grid.CellRect(4, 40).isEmpty());
}

// The first selectable cell is (1, 1). Clicks on the fixed column 0 do not select, and Up from row
// 1 stays put.
TEST_F(StringGridTest, AClickOrACursorKeySelectsAScrollableCell) {
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(1, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CentreOf(3, 5));
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(3, 5));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CentreOf(0, 7)); // a label: no selection
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(3, 5));
    grid.setFocus();
    QTest::keyClick(&grid, Qt::Key_Right);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(4, 6));
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(21, 100));
    EXPECT_FALSE(grid.CellRect(21, 100).isEmpty()); // scrolled into view
    QTest::keyClick(&grid, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(1, 1));
    QTest::keyClick(&grid, Qt::Key_Up);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(1, 1));
}

// The signals carry viewport pixels: MouseMoved has x and y at arguments 1 and 2, and
// MouseReleased has the button at 0 and x and y at 2 and 3.
TEST_F(StringGridTest, ReportsTheMouseInClientPixels) {
    QSignalSpy moved(&grid, &StringGrid::MouseMoved);
    QSignalSpy released(&grid, &StringGrid::MouseReleased);
    QSignalSpy doubleClicked(&grid, &StringGrid::DoubleClicked);
    QTest::mouseMove(grid.viewport(), QPoint(40, 5));
    ASSERT_FALSE(moved.isEmpty());
    EXPECT_EQ(moved.last().at(1).toInt(), 40);
    EXPECT_EQ(moved.last().at(2).toInt(), 5);
    QTest::mouseRelease(grid.viewport(), Qt::RightButton, {}, QPoint(78, 16));
    ASSERT_EQ(released.size(), 1);
    EXPECT_EQ(released.last().at(0).value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(released.last().at(2).toInt(), 78);
    EXPECT_EQ(released.last().at(3).toInt(), 16);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, CentreOf(2, 3));
    EXPECT_EQ(doubleClicked.size(), 1);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(2, 3));
    QTest::mouseDClick(grid.viewport(), Qt::MiddleButton, {}, CentreOf(2, 3));
    EXPECT_EQ(doubleClicked.size(), 1); // only the left button's double click counts
}

// The same help request shows the hint only while ShowHint is on; switching it off also hides a
// tip already shown.
TEST_F(StringGridTest, TheHintShowsOnlyWhileSwitchedOn) {
    const QPoint at(50, 5);
    auto askForTip = [&] {
        QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(grid.viewport(), &help);
    };
    grid.SetHint(QStringLiteral("0.02000000"));
    grid.SetShowHint(true);
    askForTip();
    EXPECT_EQ(QToolTip::text(), QStringLiteral("0.02000000"));
    grid.SetShowHint(false);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    askForTip();
    // The wait gives a tip time to appear, so its absence means none was shown.
    QTest::qWait(20);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(StringGridTest, RepaintsOnlyAChangedCellOnScreen) {
    PaintRecorder recorder;
    grid.viewport()->installEventFilter(&recorder);
    // This flushes the paint from showing the grid before the recorder is cleared.
    QCoreApplication::processEvents();
    recorder.painted.clear();

    grid.SetCell(3, 2, "0.1326");
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.painted, std::vector<QRect>{grid.CellRect(3, 2)});
    EXPECT_EQ(grid.Cell(3, 2), QStringLiteral("0.1326"));

    recorder.painted.clear();
    grid.SetCell(3, 2, "0.1326");  // unchanged
    // Row 90 lies below the 400-pixel view, so it is stored without a repaint.
    grid.SetCell(3, 90, "0.5000"); // not on screen
    QCoreApplication::processEvents();
    EXPECT_TRUE(recorder.painted.empty());
    EXPECT_EQ(grid.Cell(3, 90), QStringLiteral("0.5000"));
}

TEST_F(StringGridTest, ShrinkingKeepsTheSelectionInsideTheGrid) {
    // The last cell is selected; shrinking to 5 columns and 3 rows moves the selection to the new
    // last cell, (4, 2).
    grid.Select(21, 100);
    grid.SetRowCount(3);
    grid.SetColCount(5);
    EXPECT_EQ(std::pair(grid.Col(), grid.Row()), std::pair(4, 2));
}

} // namespace
} // namespace stochalon

namespace stochalon {
namespace {

// The unnamed namespace reopened in this file is the same one as above, so StringGridTest is still
// reachable.
TEST_F(StringGridTest, TheSelectedCellIsHighlightedWithAndWithoutTheFocus) {
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    // Samples 3 pixels right of and 12 below the cell's top-left corner, a point the text and
    // focus frame leave uncovered.
    const auto shade = [this](int col, int row) {
        // A point inside the cell, off its text and focus frame.
        return grid.viewport()->grab().toImage().pixelColor(grid.CellRect(col, row).topLeft() +
                                                            QPoint(3, 12));
    };
    const QColor highlight = grid.palette().color(QPalette::Highlight);

    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, CentreOf(4, 3));
    ASSERT_TRUE(grid.hasFocus());
    EXPECT_EQ(shade(4, 3), highlight);
    EXPECT_NE(shade(4, 4), highlight);
    QTest::keyClick(&grid, Qt::Key_Down);
    EXPECT_EQ(shade(4, 4), highlight);
    EXPECT_NE(shade(4, 3), highlight);

    // With another window active the grid loses the focus, yet the selected cell keeps the same
    // highlight colour.
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(shade(4, 4), grid.palette().color(QPalette::Highlight));
}

// The label column at 4 decimals, the narrowest: five-digit row labels show every digit and
// keep a pixel of background before the line, as the shorter ones do.
TEST_F(StringGridTest, EveryRowLabelShowsWholeWithAPixelToSpare) {
    const int width = grid.DefaultColWidth();
    // The label column is expected to be painted in the palette's Button colour, so any other
    // colour counts as ink.
    const QColor background = grid.palette().color(QPalette::Button);
    for (const std::int32_t k : {7, 999, 1000, 9999, 10000, 14888, 15999}) {
        const std::string label = RowLabel(k, width);
        grid.SetCell(0, 1, label);
        const QImage cell = grid.viewport()->grab(grid.CellRect(0, 1)).toImage();
        // inkLeft starts at the width and inkRight at -1, so a cell without ink fails the checks
        // below.
        int inkLeft = cell.width();
        int inkRight = -1;
        for (int x = 0; x < cell.width(); ++x)
            for (int y = 0; y < cell.height(); ++y)
                if (cell.pixelColor(x, y) != background) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        const int digitsWidth = grid.fontMetrics().tightBoundingRect(QString::number(k)).width();
        // The ink has to end at x ≤ width − 2 (36 for 38), leaving the last pixel before the line
        // as background.
        EXPECT_LE(inkRight, width - 2) << label;
        // The ink spans the digits' tight width within one pixel, so no digit is cut off.
        EXPECT_NEAR(inkRight - inkLeft + 1, digitsWidth, 1) << label;
    }
}

} // namespace
} // namespace stochalon
