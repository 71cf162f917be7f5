// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The window "Zufallsgröße" opened with Umschalt+F12 from the real main window: typing into
// its table, rows added and removed by keys and buttons, pasting from and copying to the
// clipboard, data by their counts, the verdict on a game, the stale rule, and the working
// below the results.

#include "app/dialogwiring.h"
#include "dialogs/randomvariablechart.h"
#include "dialogs/randomvariablewindow.h"
#include "dialogs/workingpanel.h"
#include "tests/gui/chartpixels.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>

namespace stochalon::test {
namespace {

class RandomVariableWindowTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        window = std::make_unique<RandomVariableWindow>(form.get());
        ConnectRandomVariable(*form, *window);
        QTest::keyClick(form->SpinEdit1, Qt::Key_F12, Qt::ShiftModifier);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The main window takes the activation back once its key has been handled; the
        // user's next click would give it to this window.
        QApplication::setActiveWindow(window.get());
        page = window->page;
        table = page->table;
    }

    // Types `text` into a cell as the user does: F2 opens its editor, Ctrl+A and the keys
    // replace what it held, and after every key the results follow; Enter leaves the cell.
    void TypeIntoCell(int row, int column, const QString& text, bool leave = true) {
        table->setFocus();
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_NE(editor, table);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        if (leave)
            QTest::keyClick(editor, Qt::Key_Return);
    }

    QString Cell(int row, int column) const { return table->item(row, column)->text(); }

    // A line of the working as its view shows it.
    std::string WorkingLine(int line) const {
        return page->workingPanel->view->toPlainText().split(u'\n').value(line).trimmed().toStdString();
    }

    std::unique_ptr<RandomVariableWindow> window;
    RandomVariablePage* page = nullptr;
    QTableWidget* table = nullptr;
};

TEST_F(RandomVariableWindowTest, OpensBesideTheTableWithAFairDieAndEscClosesIt) {
    EXPECT_FALSE(window->isModal());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(Cell(5, 1), "1/6");
    EXPECT_EQ(page->meanResult->text(), Local("E(X) = 7/2 = 3.5"));
    EXPECT_EQ(page->varianceResult->text(), Local("Var(X) = 35/12 ≈ 2.91666666666667"));
    EXPECT_EQ(page->sigmaResult->text(), Local("σ ≈ 1.70782512765993"));
    EXPECT_EQ(
        WorkingLine(0),
        Local("E(X) = 1 · 1/6 + 2 · 1/6 + 3 · 1/6 + 4 · 1/6 + 5 · 1/6 + 6 · 1/6 = 7/2 = 3.5").toStdString());
    EXPECT_EQ(page->checksLabel->text(), "Die Wahrscheinlichkeiten ergeben zusammen 1.");
    EXPECT_TRUE(page->saveButton->isEnabled());
    QTest::keyClick(table, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// Every key typed into a cell computes again: while the text is no number, the results show
// "–" and the check beside the table names the cell; the probabilities' sum is exact.
TEST_F(RandomVariableWindowTest, ResultsFollowTheTypingAndGoStaleOnAFault) {
    TypeIntoCell(5, 1, "1/", false);
    EXPECT_EQ(page->meanResult->text(), "–");
    EXPECT_EQ(page->meanResult->accessibleName(), "E(X) = kein Ergebnis");
    EXPECT_EQ(page->checksLabel->text(), "P(X = x) in Zeile 6 ist keine Zahl.");
    EXPECT_FALSE(page->saveButton->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), "3");
    EXPECT_EQ(page->checksLabel->text(), "Die Wahrscheinlichkeiten ergeben zusammen 7/6, nicht 1.");
    EXPECT_EQ(page->meanResult->text(), "–");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    TypeIntoCell(0, 1, "0");
    TypeIntoCell(5, 0, Local("6.5"));
    EXPECT_EQ(page->checksLabel->text(), "Die Wahrscheinlichkeiten ergeben zusammen 1.");
    // 2 + 3 + 4 + 5 at 1/6 each and 6,5 at 1/3: 14/6 + 13/6.
    EXPECT_EQ(page->meanResult->text(), Local("E(X) = 9/2 = 4.5"));

    TypeIntoCell(4, 0, "6,5");
    TypeIntoCell(3, 0, "6.5");
    EXPECT_EQ(page->checksLabel->text(), "Der Wert x = " + Local("6.5") +
                                             " steht in Zeile 4 und noch einmal in Zeile 5.\nDer Wert x = " +
                                             Local("6.5") + " steht in Zeile 4 und noch einmal in Zeile 6.");
    EXPECT_EQ(page->varianceResult->text(), "–");
}

TEST_F(RandomVariableWindowTest, AddsAndRemovesRowsByKeysAndButtons) {
    table->setFocus();
    table->setCurrentCell(1, 1);
    QTest::keyClick(table, Qt::Key_Insert);
    ASSERT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->currentRow(), 2);
    EXPECT_EQ(Cell(2, 0), "");
    EXPECT_EQ(Cell(3, 0), "3");
    // The new row is left out while blank: the die stays as it was.
    EXPECT_EQ(page->meanResult->text(), Local("E(X) = 7/2 = 3.5"));
    TypeIntoCell(2, 0, "7");
    EXPECT_EQ(page->checksLabel->text(), "P(X = x) in Zeile 3 fehlt.");
    // In a cell's editor Ctrl+Delete deletes a word, as in any field; outside it, the row.
    TypeIntoCell(2, 1, "1 0", false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(Cell(2, 1), "0");
    EXPECT_EQ(page->meanResult->text(), Local("E(X) = 7/2 = 3.5"));
    table->setFocus();
    table->setCurrentCell(2, 1);
    QTest::keyClick(table, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(table->rowCount(), 6);
    EXPECT_EQ(Cell(2, 0), "3");

    table->setCurrentCell(5, 0);
    QTest::mouseClick(page->addRowButton, Qt::LeftButton);
    EXPECT_EQ(table->rowCount(), 7);
    TypeIntoCell(6, 0, "7");
    TypeIntoCell(6, 1, "0");
    EXPECT_EQ(page->meanResult->text(), Local("E(X) = 7/2 = 3.5"));
    table->setCurrentCell(0, 0);
    QTest::mouseClick(page->removeRowButton, Qt::LeftButton);
    EXPECT_EQ(Cell(0, 0), "2");
    EXPECT_EQ(page->checksLabel->text(), "Die Wahrscheinlichkeiten ergeben zusammen 5/6, nicht 1.");
}

// A game of two outcomes pasted from a spreadsheet with its headings: the verdict on the game,
// and the table copied back as a spreadsheet takes it.
TEST_F(RandomVariableWindowTest, PastesAGameAndJudgesIt) {
    QGuiApplication::clipboard()->setText(
        QStringLiteral("Gewinn\tWahrscheinlichkeit\r\n-1\t5/6\r\n4\t1/6\r\n"));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(page->fairGameResult->text(), "");
    QTest::mouseClick(page->gainsBox, Qt::LeftButton);
    EXPECT_EQ(page->meanResult->text(), Local("E(X) = −1/6 ≈ −0.166666666666667"));
    EXPECT_EQ(page->fairGameResult->text(),
              "Das Spiel ist nicht fair: E(X) = −1/6 (im Mittel ein Verlust von " + Local("0.17") +
                  " je Spiel).");
    TypeIntoCell(1, 0, "5");
    EXPECT_EQ(page->fairGameResult->text(), "Das Spiel ist fair (E(X) = 0).");
    page->gainsBox->setFocus();
    QTest::keyClick(page->gainsBox, Qt::Key_Space);
    EXPECT_EQ(page->fairGameResult->text(), "");

    table->setFocus();
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "-1\t5/6\n5\t1/6\n");
}

TEST_F(RandomVariableWindowTest, SaysWhyAPasteCannotBeRead) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1;0,5\n2 0,5\n"));
    BoxSeen seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    QTest::mouseClick(page->pasteButton, Qt::LeftButton);
    EXPECT_EQ(seen.caption, "Fehler");
    EXPECT_EQ(seen.text, "Zeile 2 der Zwischenablage („2 0,5“) hat nicht zwei Spalten, getrennt durch "
                         "Tabulator oder Semikolon.");
    EXPECT_EQ(table->rowCount(), 6);
}

// The class's data, 3 × 1, 5 × 2, 2 × 3, typed as counts.
TEST_F(RandomVariableWindowTest, DescribesDataByTheirCounts) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1;3\n2;5\n3;2\n"));
    QTest::mouseClick(page->pasteButton, Qt::LeftButton);
    EXPECT_EQ(page->checksLabel->text(), "Die Wahrscheinlichkeiten ergeben zusammen 10, nicht 1.");
    QTest::mouseClick(page->countsBox, Qt::LeftButton);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Häufigkeit");
    EXPECT_FALSE(page->gainsBox->isEnabled());
    EXPECT_EQ(page->checksLabel->text(), "n = 10 Beobachtungen.");
    EXPECT_EQ(page->meanResult->text(), Local("Mittelwert x̄ = 19/10 = 1.9"));
    EXPECT_EQ(page->varianceResult->text(), Local("Varianz der Daten (÷ n) = 49/100 = 0.49"));
    EXPECT_EQ(page->sigmaResult->text(), Local("Standardabweichung der Daten (÷ n) ≈ 0.7"));
    EXPECT_EQ(page->sampleSigmaResult->text(),
              Local("Stichprobenstandardabweichung s (÷ (n − 1)) ≈ 0.737864787372622"));
    EXPECT_EQ(page->fairGameResult->text(), "");
    EXPECT_EQ(page->chart->meanLine->name(), "x̄");
    EXPECT_EQ(page->chart->highLine->name(), "x̄ + σ");
    TypeIntoCell(1, 1, Local("2.5"));
    EXPECT_EQ(page->checksLabel->text(), "Häufigkeit in Zeile 2 muss eine ganze Zahl sein.");
    EXPECT_EQ(page->sampleSigmaResult->text(), "–");
}

// A few bars stand apart, each outlined on its own. Hundreds of bars, thinner than a few
// pixels, are outlined through their tops and drop to the axis only at a gap wide enough to
// see, here between 300 and 1000. Every bar is among the chart's values either way.
TEST_F(RandomVariableWindowTest, OutlinesFewBarsEachAndManyThroughTheirTops) {
    const auto outline = [this] { return page->chart->bars->upperSeries()->points(); };
    EXPECT_EQ(outline().size(), 6 * 4 - 2);
    EXPECT_TRUE(outline().contains(QPointF(1.4, 0)));
    EXPECT_TRUE(outline().contains(QPointF(1.6, 0)));
    EXPECT_TRUE(outline().contains(QPointF(1.6, 1.0 / 6)));

    QString pasted;
    for (int x = 1; x <= 300; ++x)
        pasted += QString::number(x) + QStringLiteral(";1\n");
    QGuiApplication::clipboard()->setText(pasted + QStringLiteral("1000;1\n"));
    QTest::mouseClick(page->pasteButton, Qt::LeftButton);
    QTest::mouseClick(page->countsBox, Qt::LeftButton);
    EXPECT_EQ(page->chart->Values().rows.size(), 301);
    const QList<QPointF> points = outline();
    const double height = 1.0 / 301;
    EXPECT_LE(points.size(), 310);
    EXPECT_EQ(points.front(), QPointF(0.6, height));
    EXPECT_TRUE(points.contains(QPointF(150, height)));
    EXPECT_FALSE(points.contains(QPointF(150.4, 0)));
    EXPECT_TRUE(points.contains(QPointF(300.4, 0)));
    EXPECT_TRUE(points.contains(QPointF(999.6, 0)));
    EXPECT_EQ(points.back(), QPointF(1000.4, height));
}

// While the table cannot be read the chart shows its note and no trace of bars: an area
// without points would still draw its border down the left edge of the plot.
TEST_F(RandomVariableWindowTest, AChartWithoutUsableValuesDrawsNoBars) {
    TypeIntoCell(5, 1, "1/");
    EXPECT_EQ(AreaBorderPixels(*page->chart, *page->chart->bars), 0);
    TypeIntoCell(5, 1, "1/6");
    EXPECT_GT(AreaBorderPixels(*page->chart, *page->chart->bars), 0);
}

// The working below the results follows the typing and goes stale with them; it rounds to
// the table's decimals of Optionen, which the window takes each time it is called up, and
// writes every digit on request.
TEST_F(RandomVariableWindowTest, TheWorkingFollowsTheTableAndItsRounding) {
    const WorkingPanel* working = page->workingPanel;
    EXPECT_EQ(WorkingLine(2), Local("σ = √Var(X) = √(35/12) ≈ 1.7078").toStdString());
    QTest::mouseClick(working->fullBox, Qt::LeftButton);
    EXPECT_EQ(WorkingLine(2), Local("σ = √Var(X) = √(35/12) ≈ 1.70782512765993").toStdString());
    QTest::mouseClick(working->fullBox, Qt::LeftButton);

    TypeIntoCell(5, 0, "12");
    EXPECT_EQ(
        WorkingLine(0),
        Local("E(X) = 1 · 1/6 + 2 · 1/6 + 3 · 1/6 + 4 · 1/6 + 5 · 1/6 + 12 · 1/6 = 9/2 = 4.5").toStdString());
    TypeIntoCell(5, 1, "1/", false);
    EXPECT_EQ(working->view->toPlainText(), "–");
    EXPECT_FALSE(working->copyButton->isEnabled());
    QTest::keyClicks(QApplication::focusWidget(), "6");
    EXPECT_TRUE(WorkingLine(1).starts_with(Local("Var(X) = (1 − 4.5)² · 1/6 + ").toStdString()))
        << WorkingLine(1);
    EXPECT_TRUE(working->copyButton->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // Var(X) = 155/12 ≈ 12,916667 at six decimals.
    form->table.Decimals = 6;
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form->SpinEdit1, Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_TRUE(WorkingLine(1).ends_with(Local("= 155/12 ≈ 12.916667").toStdString())) << WorkingLine(1);
}

// Observed data: the squared deviations summed once, divided by n and by n − 1.
TEST_F(RandomVariableWindowTest, TheWorkingOfDataDividesByNAndByNMinusOne) {
    QGuiApplication::clipboard()->setText(QStringLiteral("1;3\n2;5\n3;2\n"));
    QTest::mouseClick(page->pasteButton, Qt::LeftButton);
    QTest::mouseClick(page->countsBox, Qt::LeftButton);
    const char* lines[] = {"Varianz der Daten (÷ n) = 4.9 / 10 = 49/100 = 0.49",
                           "Standardabweichung der Daten (÷ n) = √0.49 = 0.7",
                           "Stichprobenvarianz s² (÷ (n − 1)) = 4.9 / 9 = 49/90 ≈ 0.5444",
                           "Stichprobenstandardabweichung s = √(49/90) ≈ 0.7379"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(WorkingLine(2 + i), Local(lines[i]).toStdString());
}

TEST_F(RandomVariableWindowTest, EveryControlIsNamedAndEveryAccessLetterIsItsOwn) {
    QMap<QKeySequence, QString> seen;
    QStringList texts;
    // The table's corner button, which selects all cells, has no text and no letter; the
    // working's "volle Genauigkeit" and "Seite drucken…" are reached by Tab.
    const WorkingPanel* working = page->workingPanel;
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (!button->text().isEmpty() && button != working->fullBox && button != working->printButton)
            texts << button->text();
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy())
            texts << label->text();
    for (const QString& text : texts) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        ASSERT_FALSE(key.isEmpty()) << text.toStdString();
        EXPECT_FALSE(seen.contains(key)) << text.toStdString() << " and " << seen.value(key).toStdString();
        seen.insert(key, text);
    }
    EXPECT_EQ(table->accessibleName(), "Tabelle der Werte");
    for (const QLabel* result : {page->meanResult, page->varianceResult, page->sigmaResult})
        EXPECT_TRUE(result->accessibleName().contains(" = ") || result->accessibleName().contains(" ≈ "))
            << result->accessibleName().toStdString();
    // Alt and W reach the table.
    page->countsBox->setFocus();
    QTest::keyClick(window.get(), Qt::Key_W, Qt::AltModifier);
    EXPECT_TRUE(table->hasFocus());
}

} // namespace
} // namespace stochalon::test
