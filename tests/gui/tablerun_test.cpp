// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// Table builds and runs in the real main window: n limits, progress, stop, settings,
// faults and builds started while a build runs.

#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include "core/numbertext.h"
#include "core/table.h"

#include <QFontMetrics>
#include <QSignalSpy>
#include <QTimer>

namespace stochalon::test {
namespace {

// Each case types into the n field and builds with F5; the cases run in order on one window, so
// each build starts from the table the previous case left. A typed 1, 0 or -5 is raised to 2,
// which gives 3 grid rows: one header row and one row per k from 0 to 1. An empty field or a lone
// minus stays as typed and still gives 3 rows. 20000 is cut to 16000, which gives 16001 rows.
TEST_F(MainFormTest, TheNFieldIsLimitedByTheBuild) {
    const struct {
        const char* typed;
        const char* fieldAfter;
        int rows;
    } cases[] = {
        {"1", "2", 3}, {"0", "2", 3}, {"-5", "2", 3}, {"", "", 3}, {"-", "-", 3}, {"20000", "16000", 16001},
    };
    for (const auto& c : cases) {
        TypeN(QString::fromUtf8(c.typed));
        PressF5();
        EXPECT_EQ(form->SpinEdit1->Text(), QString::fromUtf8(c.fieldAfter)) << c.typed;
        EXPECT_EQ(form->StringGrid1->RowCount(), c.rows) << c.typed;
        EXPECT_EQ(form->table.TableN, c.rows - 1) << c.typed;
        // Each value row holds 21 computed cells, so n = 2 gives 42.
        EXPECT_EQ(ComputedCells(), (c.rows - 1) * 21) << c.typed;
        if (c.rows == 3) {
            // Column 11's header reads 0.50. With n = 2 it holds P(X ≤ 0) = 0.25 in row 1 and P(X
            // ≤ 1) = 0.75 in row 2, so row r is labelled k = r − 1.
            EXPECT_EQ(Cell(11, 0), QStringLiteral("0.50"));
            EXPECT_EQ(Cell(11, 1), QStringLiteral("0.2500"));
            EXPECT_EQ(Cell(11, 2), QStringLiteral("0.7500"));
            EXPECT_EQ(Cell(0, 2), QStringLiteral("     1"));
        }
        ExpectIdle();
    }
    // After the last case, n = 16000 and the final row is labelled k = 15999. Its label takes one
    // more character than the 6-character "     1".
    EXPECT_EQ(Cell(0, 16000), QStringLiteral("  15999"));
}

TEST_F(MainFormTest, TheProgressOfFourRowsReadsInQuarters) {
    TypeN(QStringLiteral("4"));
    QStringList texts;
    // Only panel 0's texts are collected. Using the form as the context object ends the connection
    // together with the form.
    QObject::connect(form->StatusBar1, &StatusBar::PanelTextChanged, form.get(),
                     [&](int panel, const QString& text) {
                         if (panel == 0)
                             texts << text;
                     });
    PressF5();
    // Four rows give one text at 0% and one after each quarter, then the ready text.
    EXPECT_EQ(texts,
              (QStringList{QString::fromUtf8("   Berechnung läuft :  0%"),
                           QString::fromUtf8("   Berechnung läuft :  25%"),
                           QString::fromUtf8("   Berechnung läuft :  50%"),
                           QString::fromUtf8("   Berechnung läuft :  75%"),
                           QString::fromUtf8("   Berechnung läuft : 100%"), QStringLiteral("  bereit!")}));
}

// With n = 50 each row is 2%, so a 2% step is shown while the run is still going.
TEST_F(MainFormTest, DuringAnF5RunEscIsTheOnlyWayOnAndIsOnlyOnThen) {
    TypeN(QStringLiteral("50"));
    // Each flag starts at the opposite of the expected value, so a callback that never runs fails
    // both checks.
    bool f5DuringRun = true;
    bool escDuringRun = false;
    AtProgress("  2%", [&] {
        f5DuringRun = form->Neuberechnen1->isEnabled();
        escDuringRun = form->Berechnungbeenden1->isEnabled();
    });
    PressF5();
    EXPECT_FALSE(f5DuringRun);
    EXPECT_TRUE(escDuringRun);
    ExpectIdle();
}

TEST_F(MainFormTest, EscStopsAnF5RunBeforeItsNextCell) {
    // With n = 300, 1% is reached after 3 rows, which is why more than one row of 21 cells is done
    // before the stop.
    TypeN(QStringLiteral("300"));
    int computedWhenStopped = -1;
    bool hourglassDuringRun = false;
    AtProgress("  1%", [&] {
        computedWhenStopped = ComputedCells();
        hourglassDuringRun =
            form->cursor().shape() == Qt::WaitCursor && form->StringGrid1->cursor().shape() == Qt::WaitCursor;
        // Escape goes to whichever widget has focus, as a user's key press would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    PressF5();
    EXPECT_TRUE(hourglassDuringRun);
    // No cell is computed after Escape: the count read in the callback is the final count.
    EXPECT_EQ(ComputedCells(), computedWhenStopped);
    EXPECT_GT(computedWhenStopped, 21);
    EXPECT_LT(computedWhenStopped, 300 * 21);
    EXPECT_TRUE(ComputedCellsAreAPrefix());
    // The grid was sized for the full n before the run, and stopping does not shrink it.
    EXPECT_EQ(form->StringGrid1->RowCount(), 301);
    ExpectIdle();
    EXPECT_EQ(form->focusWidget(), form->SpinEdit1);
}

TEST_F(MainFormTest, WithoutOnesTheCellsThatReadOneStayEmpty) {
    form->table.ShowOnes = false;
    TypeN(QStringLiteral("10"));
    PressF5();
    int emptied = 0;
    for (int row = 1; row <= 10; ++row) {
        for (int col = kFirstValueColumn; col <= kLastValueColumn; ++col) {
            // Each value's 4-decimal text decides the case: a text starting with '1' is a rounded
            // 1.0000 and must be blank, and any other text must appear unchanged.
            const std::string text = FixedText(form->table.CumulativeTable[col][row], 0, 4);
            const bool readsOne = text.front() == '1';
            emptied += readsOne ? 1 : 0;
            EXPECT_EQ(Cell(col, row), readsOne ? QString() : QString::fromStdString(text))
                << col << "/" << row;
        }
    }
    EXPECT_GT(emptied, 0);
    EXPECT_EQ(Cell(1, 6), QString()); // k = 5, p = 0.02: 0.99999998…
    // For n = 2 and p = 0.02, P(X ≤ 1) = 1 − 0.02² = 0.9996. It does not round to 1, so it stays
    // visible.
    TypeN(QStringLiteral("2"));
    PressF5();
    EXPECT_EQ(Cell(1, 2), QStringLiteral("0.9996"));
}

// Answers the options command as the dialog closed with OK would: the settings chosen when
// they differ from the table's.
void ChooseInOptions(TForm1& form, std::int32_t decimals, bool showOnes) {
    form.dialogs.ShowForm3 = [decimals,
                              showOnes](const TableOptions& current) -> std::optional<TableOptions> {
        const TableOptions chosen{decimals, showOnes};
        // Choosing the settings the table already has yields nothing, just as if nothing had
        // changed.
        if (chosen == current)
            return std::nullopt;
        return chosen;
    };
}

TEST_F(MainFormTest, TheColumnWidthFollowsTheDecimalsAndEveryCellShowsWhole) {
    // Expected widths for 4 to 9 decimals, indexed by decimals − 4.
    const int widths[] = {38, 45, 51, 57, 64, 70};
    for (std::int32_t decimals = 4; decimals <= 9; ++decimals) {
        ChooseInOptions(*form, decimals, true);
        form->Optionen1->trigger();
        const int width = widths[decimals - 4];
        const StringGrid& grid = *form->StringGrid1;
        EXPECT_EQ(form->table.Decimals, decimals);
        EXPECT_EQ(grid.DefaultColWidth(), width);
        // The row label's padding grows with the column: 5 spaces before "7" at 4 decimals, 8
        // spaces from 5 decimals on.
        EXPECT_EQ(Cell(0, 8), QString::fromStdString(std::string(decimals == 4 ? 5 : 8, ' ') + "7"));
        // A value cell reads "0." or "1." followed by exactly `decimals` digits.
        EXPECT_EQ(Cell(1, 1).size(), 2 + decimals);
        const QFontMetrics metrics(grid.font());
        for (int row = 0; row < grid.RowCount(); ++row)
            for (int col = 0; col < grid.ColCount(); ++col)
                ASSERT_LE(2 + metrics.horizontalAdvance(Cell(col, row)), width)
                    << Cell(col, row).toStdString();
        ExpectIdle();
    }
}

TEST_F(MainFormTest, AnOptionsBuildLeavesTheMenuAloneAndEscCannotStopIt) {
    ChooseInOptions(*form, 4, false);
    // Starts true so that a callback that never runs fails the check.
    bool escDuringRun = true;
    AtProgress("  1%", [&] {
        escDuringRun = form->Berechnungbeenden1->isEnabled();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    form->Optionen1->trigger();
    EXPECT_FALSE(escDuringRun);
    // Row 100 is filled, so the options build ran through the default n = 100 even though Escape
    // was pressed.
    EXPECT_EQ(Cell(21, 100), QStringLiteral("0.8674")); // the run completed
    EXPECT_EQ(Cell(1, 100), QString());                 // reads 1.0000, not shown
    EXPECT_EQ(Cell(1, 1), QStringLiteral("0.1326"));
    // After an options build, focus ends on the grid; an F5 run ends on the n field.
    EXPECT_EQ(form->focusWidget(), form->StringGrid1);
    ExpectIdle();
}

TEST_F(MainFormTest, AFaultInARunReachesTheErrorDisplayAfterTheRunStateIsRestored) {
    // A probability above 1 makes the run fail with a floating-point fault.
    form->table.ColumnProbabilities[1] = 1.5L; // ln(1 - p) of a negative number
    BoxSeen seen;
    bool idleWhenShown = false;
    OnNextModal([&](QWidget* box) {
        seen = Describe(box);
        // The box must appear only after the ready text, the enabled F5 command, the arrow cursor
        // and a cleared stop flag are all back in place.
        idleWhenShown = Status() == QStringLiteral("  bereit!") && form->Neuberechnen1->isEnabled() &&
                        form->cursor().shape() == Qt::ArrowCursor && !form->table.StopRequested;
        ClickButton(box, QStringLiteral("OK"));
    });
    PressF5();
    EXPECT_EQ(seen, (BoxSeen{QStringLiteral("Stochalon"),
                             QString::fromUtf8("Ungültige Gleitkommaoperation."),
                             QMessageBox::Critical,
                             {QStringLiteral("OK")}}));
    EXPECT_TRUE(idleWhenShown);
    ExpectIdle();

    form->table.ColumnProbabilities[1] = 0.02L; // the program goes on
    // The window must be active again after the box closes, so that F5 reaches it.
    WaitUntilActive();
    PressF5();
    EXPECT_EQ(ComputedCells(), 100 * 21);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("0.1326"));
}

TEST_F(MainFormTest, AnOptionsBuildInsideAnF5RunReplacesItsTable) {
    TypeN(QStringLiteral("400"));
    ChooseInOptions(*form, 5, true);
    int cellsSetAfterNestedBuild = -1;
    AtProgress("  1%", [&] {
        // The nested build uses n = 3, well below the running n of 400, so any rows the outer run
        // added afterwards would show up in the counts.
        form->SpinEdit1->SetValue(3); // the nested build's n is smaller than the running one's
        form->Optionen1->trigger();
        cellsSetAfterNestedBuild = ComputedCells();
    });
    PressF5();
    // The outer run adds no cells after the nested build: the count stays at 3 × 21 = 63 to the
    // end.
    EXPECT_EQ(cellsSetAfterNestedBuild, 3 * 21);
    EXPECT_EQ(form->table.TableN, 3);
    EXPECT_EQ(form->StringGrid1->RowCount(), 4);
    // 45 is the width for 5 decimals. At n = 3, P(X ≤ 2) = 7/8 reads 0.87500.
    EXPECT_EQ(form->StringGrid1->DefaultColWidth(), 45);
    EXPECT_EQ(ComputedCells(), 3 * 21);
    EXPECT_EQ(Cell(11, 3), QStringLiteral("0.87500"));
    ExpectIdle();
    EXPECT_EQ(form->focusWidget(), form->SpinEdit1);
}

TEST_F(MainFormTest, AnF5RunInsideAnOptionsBuildLeavesTheMenuIdle) {
    ChooseInOptions(*form, 6, true);
    bool escDuringNestedRun = false;
    AtProgress("  1%", [&] {
        TypeN(QStringLiteral("3"));
        // Queued before PressF5, which returns only when its run ends, this fires inside the
        // nested run while that run handles events.
        QTimer::singleShot(0, form.get(),
                           [&] { escDuringNestedRun = form->Berechnungbeenden1->isEnabled(); });
        PressF5();
    });
    form->Optionen1->trigger();
    EXPECT_TRUE(escDuringNestedRun);
    EXPECT_EQ(form->table.TableN, 3);
    EXPECT_EQ(ComputedCells(), 3 * 21);
    // 51 is the width for 6 decimals, so the options build's settings hold after the nested run.
    EXPECT_EQ(form->StringGrid1->DefaultColWidth(), 51);
    ExpectIdle();
}

} // namespace
} // namespace stochalon::test
