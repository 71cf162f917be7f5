// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/table.h"
#include "dialogs/binomialchart.h"
#include "dialogs/guide.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "platform/stringgrid.h"
#include "platform/zoom.h"
#include "tests/gui/mainform_fixture.h"

#include <QChart>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon::test {
namespace {

// Every test starts and ends at 100 %, as the program does.
class ZoomTest : public MainFormTest {
  protected:
    // Zoom is one shared instance, so it is reset before the form is built and again after each
    // test; otherwise a test's zoom would leak into the next.
    void SetUp() override {
        Zoom::Instance().Normal();
        MainFormTest::SetUp();
    }
    void TearDown() override {
        Zoom::Instance().Normal();
        MainFormTest::TearDown();
    }

    // Every cell of the grid whose text is wider than its column.
    static std::vector<QString> CutCells(const StringGrid& grid) {
        const QFontMetrics metrics(grid.font());
        std::vector<QString> cut;
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                if (metrics.horizontalAdvance(grid.Cell(col, row)) > grid.ColWidth())
                    cut.push_back(QStringLiteral("(%1, %2) %3").arg(col).arg(row).arg(grid.Cell(col, row)));
        return cut;
    }
};

TEST_F(ZoomTest, TheStepsRunFromOneHundredToThreeHundredPercentAndStopAtEitherEnd) {
    Zoom& zoom = Zoom::Instance();
    std::vector<int> up{zoom.Percent()};
    // Calling Larger once per step (7 times) goes one past the top, so 300 appears twice: 100 →
    // 125 → … → 250 → 300 → 300.
    for (std::size_t i = 0; i < Zoom::kSteps.size(); ++i) {
        zoom.Larger();
        up.push_back(zoom.Percent());
    }
    EXPECT_EQ(up, (std::vector<int>{100, 125, 150, 175, 200, 250, 300, 300}));
    // From 300, two steps down give 250 and then 200. At 100, Smaller stays at 100.
    zoom.Smaller();
    zoom.Smaller();
    EXPECT_EQ(zoom.Percent(), 200);
    zoom.Normal();
    zoom.Smaller();
    EXPECT_EQ(zoom.Percent(), 100);
}

TEST_F(ZoomTest, TheViewMenuHasItsCommandsWithALetterNoOtherMenuTakes) {
    EXPECT_EQ(form->viewMenu->title(), QStringLiteral("&Ansicht"));
    QStringList captions;
    for (QAction* action : form->viewMenu->actions())
        captions << action->text();
    EXPECT_EQ(captions, (QStringList{"&Größer", "&Kleiner", "&Normalgröße"}));
    QList<QChar> letters;
    for (QAction* action : form->MainMenu1->actions()) {
        const QString text = action->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        ASSERT_GE(amp, 0) << text.toStdString();
        // Compared in lower case, so "&A" and "&a" count as the same letter.
        letters << text.at(amp + 1).toLower();
    }
    for (const QChar letter : letters)
        EXPECT_EQ(letters.count(letter), 1) << QString(letter).toStdString();
}

// The keys as different keyboards and their keypads deliver them. A window system's keyboard
// map also offers a key typed with Shift without it (Strg+Umschalt+= of a US keyboard as
// Strg++); the test platform hands keys on exactly as sent, so they are sent that way.
TEST_F(ZoomTest, EveryPlusKeyZoomsInAndMinusAndZeroGoBack) {
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int percent;
        const char* what;
    } presses[] = {
        {Qt::Key_Plus, Qt::ControlModifier, 125, "Strg++"},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 150, "Strg and the keypad's +"},
        // Strg+Umschalt+0 of a German keyboard, as the keyboard map hands it on.
        {Qt::Key_Equal, Qt::ControlModifier, 175, "Strg+Umschalt+="},
        {Qt::Key_Plus, Qt::ControlModifier, 200, "Strg++ again"},
        {Qt::Key_Minus, Qt::ControlModifier, 175, "Strg+-"},
        {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, 150, "Strg and the keypad's -"},
        {Qt::Key_0, Qt::ControlModifier, 100, "Strg+0"},
    };
    for (const auto& press : presses) {
        // Keys go to the grid, so the zoom keys must work while the table has focus. The percents
        // build on each other: 100 → 125 → 150 → 175 → 200 → 175 → 150 → 100.
        QTest::keyClick(form->StringGrid1, press.key, press.modifiers);
        EXPECT_EQ(Zoom::Instance().Percent(), press.percent) << press.what;
    }
}

TEST_F(ZoomTest, TheTableGrowsAtEveryStepWithEveryTextWhole) {
    StringGrid& grid = *form->StringGrid1;
    const int designFont = grid.font().pixelSize();
    // At 100% a column is 38 pixels wide and a row 16 pixels high.
    ASSERT_EQ(grid.ColWidth(), 38);
    ASSERT_EQ(grid.RowHeight(), 16);
    ASSERT_TRUE(CutCells(grid).empty());
    int font = designFont, width = grid.ColWidth(), height = grid.RowHeight();
    for (std::size_t step = 1; step < Zoom::kSteps.size(); ++step) {
        form->largerAction->trigger();
        SCOPED_TRACE(Zoom::Instance().Percent());
        EXPECT_GT(grid.font().pixelSize(), font);
        EXPECT_GT(grid.ColWidth(), width);
        EXPECT_GT(grid.RowHeight(), height);
        font = grid.font().pixelSize();
        width = grid.ColWidth();
        height = grid.RowHeight();
        EXPECT_EQ(CutCells(grid), std::vector<QString>());
        // The cell under the pointer is the one drawn there.
        const QRect cell = grid.CellRect(2, 3);
        EXPECT_EQ(cell.size(), QSize(grid.ColWidth(), grid.RowHeight()));
        EXPECT_EQ(grid.ColAt(cell.center().x()), 2);
        EXPECT_EQ(grid.RowAt(cell.center().y()), 3);
    }
    EXPECT_EQ(Zoom::Instance().Percent(), 300);
    // Only the drawn width grows; the designed default width stays 38.
    EXPECT_EQ(grid.DefaultColWidth(), 38);

    form->normalSizeAction->trigger();
    EXPECT_EQ(grid.font().pixelSize(), designFont);
    EXPECT_EQ(grid.ColWidth(), 38);
    EXPECT_EQ(grid.RowHeight(), 16);
    // 39 = 38 + 1 and 17 = 16 + 1: cell (1, 1) starts one column and one row plus a 1-pixel line
    // from the origin.
    EXPECT_EQ(grid.CellRect(1, 1), QRect(39, 17, 38, 16));
}

// The widest cells of every number of decimals, the longest row labels among them, at 300 %.
TEST_F(ZoomTest, EveryNumberOfDecimalsKeepsItsCellsWholeAtTheLargestStep) {
    // Six Larger steps take 100% up to 300%.
    for (std::size_t step = 1; step < Zoom::kSteps.size(); ++step)
        form->largerAction->trigger();
    // A separate grid at the same zoom holds the 15999 label of the largest n and all-zero values
    // starting "0." and "1." for each number of decimals.
    StringGrid grid;
    grid.SetZoom(Zoom::Instance().Percent());
    grid.SetColCount(3);
    grid.SetRowCount(3);
    for (std::int32_t decimals = 4; decimals <= 9; ++decimals) {
        SCOPED_TRACE(decimals);
        const int width = ColumnWidth(decimals);
        grid.SetDefaultColWidth(width);
        grid.SetCell(0, 1, RowLabel(15999, width));
        grid.SetCell(1, 1, "0." + std::string(static_cast<std::size_t>(decimals), '0'));
        grid.SetCell(2, 1, "1." + std::string(static_cast<std::size_t>(decimals), '0'));
        grid.SetCell(1, 0, "0.98");
        grid.SetCell(2, 0, "1/6");
        EXPECT_EQ(CutCells(grid), std::vector<QString>());
    }
}

TEST_F(ZoomTest, TheDesignedWindowsGrowWithTheTableAndComeBackToTheirDesign) {
    // Built at 100%, so its design sizes are read before any zoom.
    BinomialRangeWindow window([] { return BinomialStart{100, 0.5L, 1}; });
    QLineEdit* field = window.rangePage->n.field;
    QChart* chart = window.rangePage->chart->chart();
    const int designFont = window.font().pixelSize();
    const int designField = field->maximumWidth();
    const int designFieldFont = field->font().pixelSize();
    const int designTitle = chart->titleFont().pixelSize();
    // A window made while the program is zoomed starts zoomed.
    form->largerAction->trigger();
    form->largerAction->trigger();
    GuideWindow laterGuide;
    EXPECT_EQ(laterGuide.font(), ZoomedFont(QApplication::font(), 150));

    EXPECT_EQ(window.font().pixelSize(), Zoomed(designFont, 150));
    EXPECT_EQ(field->font().pixelSize(), Zoomed(designFieldFont, 150));
    EXPECT_EQ(field->maximumWidth(), Zoomed(designField, 150));
    EXPECT_EQ(chart->titleFont().pixelSize(), Zoomed(designTitle, 150));

    form->normalSizeAction->trigger();
    EXPECT_EQ(window.font().pixelSize(), designFont);
    EXPECT_EQ(field->font().pixelSize(), designFieldFont);
    EXPECT_EQ(field->maximumWidth(), designField);
    EXPECT_EQ(chart->titleFont().pixelSize(), designTitle);
    // The guide made at 150% returns to the application font as well.
    EXPECT_EQ(laterGuide.font(), QApplication::font());
}

} // namespace
} // namespace stochalon::test
