// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// What a screen reader reads of the windows: the fields' names and descriptions, the results'
// names with their values, the charts' descriptions and their values as a table.

#include "dialogs/berechnung.h"
#include "dialogs/binomialchart.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "dialogs/valuetable.h"
#include "platform/bitbtn.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/modal.h"
#include "tests/gui/typing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

// Each test gets a fresh binomial range window that starts at n = 4 and p = 0.5, with the focus in
// the n field; the worked numbers below all come from these two values.
class RangePageReadingTest : public ::testing::Test {
  protected:
    // OpenUntilFocused must report that the n field has the focus, otherwise the test body does
    // not run, because typing would reach the wrong control.
    void SetUp() override { ASSERT_TRUE(OpenUntilFocused(window, page.n.field)); }
    // TearDown runs after every test, even after a failed assertion, so CancelModalActions is
    // reached in each case.
    void TearDown() override { CancelModalActions(); }

    // The window's lambda reads this member when it is called, and members are built in
    // declaration order, so start has to stay declared above window.
    BinomialStart start{4, 0.5L, 1};
    BinomialRangeWindow window{[this] { return start; }};
    // This reference is bound only after window is constructed, so it has to stay declared below
    // window.
    BinomialRangePage& page = *window.rangePage;
};

TEST_F(RangePageReadingTest, AFieldIsNamedAndDescribedByItsNoteAsTheNoteChanges) {
    EXPECT_EQ(page.n.field->accessibleName(), "n");
    EXPECT_EQ(page.n.field->accessibleDescription(), page.n.note->text());
    // Before any typing, the note shows the field's range text, so the field's description is that
    // range.
    EXPECT_EQ(page.n.field->accessibleDescription(), QString::fromUtf8(page.n.range));
    // Typing "0" swaps the note's range text for a reason, and the description must follow the new
    // note.
    TypeInto(page.n.field, "0");
    EXPECT_NE(page.n.note->text(), QString::fromUtf8(page.n.range)); // the reason, in red
    EXPECT_EQ(page.n.field->accessibleDescription(), page.n.note->text());
}

TEST_F(RangePageReadingTest, AResultReadsAsWhatItIsAndItsValueAndFollowsTheTyping) {
    TypeInto(page.a.field, "1");
    TypeInto(page.b.field, "3");
    // The name joins the formula with the shown text, so a reader hears the same value that is on
    // screen.
    EXPECT_EQ(page.betweenResult->accessibleName(), "P(a ≤ X ≤ b) = " + page.betweenResult->text());
    // For a = 1 and b = 3: P(1 ≤ X ≤ 3) = (4 + 6 + 4) / 16 = 0.875.
    EXPECT_TRUE(page.betweenResult->accessibleName().endsWith(Local("0.875")));
    // Here σ = √(4 · 0.5 · 0.5) = 1.
    EXPECT_EQ(page.sigmaResult->accessibleName(), "σ = √(n·p·(1−p)) = " + page.sigmaResult->text());
    // With b = 9 and n = 4 the page has no result, and the name says so after the same formula.
    TypeInto(page.b.field, "9");
    EXPECT_EQ(page.betweenResult->accessibleName(), "P(a ≤ X ≤ b) = kein Ergebnis");
}

TEST_F(RangePageReadingTest, TheChartIsDescribedByWhatItShowsAndChangesWithIt) {
    TypeInto(page.a.field, "1");
    TypeInto(page.b.field, "3");
    // The description is read after a and b are typed, so it must already hold them and the
    // probability, 0.875 as above.
    const QString description = page.chart->accessibleDescription();
    EXPECT_EQ(page.chart->accessibleName(), "Diagramm");
    EXPECT_TRUE(description.startsWith("Binomialverteilung mit n = 4 und p = " + Local("0.5")))
        << description.toStdString();
    EXPECT_TRUE(description.contains("a = 1, b = 3")) << description.toStdString();
    EXPECT_TRUE(description.contains("P(a ≤ X ≤ b) = " + Local("0.875"))) << description.toStdString();
    TypeInto(page.n.field, "5");
    EXPECT_TRUE(page.chart->accessibleDescription().startsWith("Binomialverteilung mit n = 5"));
    // With n emptied there is no chart, and the description says so instead of naming the
    // distribution.
    TypeInto(page.n.field, "");
    EXPECT_TRUE(page.chart->accessibleDescription().startsWith("Kein Diagramm"));
}

TEST_F(RangePageReadingTest, TheChartsValuesShowAsATableThatCopiesTabSeparated) {
    TypeInto(page.a.field, "1");
    TypeInto(page.b.field, "2");
    QPushButton* valuesButton = nullptr;
    // The button is found by its text, including the & of its access letter; if several buttons
    // match, the last one found is kept.
    for (QPushButton* button : page.findChildren<QPushButton*>())
        if (button->text() == "Werte als &Tabelle")
            valuesButton = button;
    ASSERT_NE(valuesButton, nullptr);

    QStringList seenColumns;
    QString seenRow;
    // The handler is set before the click below, because the click opens the dialog modally and
    // returns only after the handler has closed it. An ASSERT inside the lambda leaves only the
    // lambda.
    OnNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<ValueTableDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int col = 0; col < dialog->table->columnCount(); ++col)
            seenColumns << dialog->table->horizontalHeaderItem(col)->text();
        // With n = 4 the rows are k = 0 to 4, which makes 5 rows.
        ASSERT_EQ(dialog->table->rowCount(), 5);
        for (int col = 0; col < dialog->table->columnCount(); ++col)
            seenRow += dialog->table->item(2, col)->text() + '|';
        EXPECT_EQ(dialog->table->accessibleDescription(), page.chart->accessibleDescription());
        // Kopieren has to come before Schließen, while the table is still open; the clipboard is
        // checked after the click returns.
        ClickButton(dialog, "&Kopieren");
        ClickButton(dialog, "&Schließen");
    });
    QTest::mouseClick(valuesButton, Qt::LeftButton);

    EXPECT_EQ(seenColumns, QStringList({"k", "P(X = k)", "P(X ≤ k)", "markiert"}));
    // For k = 2: P(X = 2) = 6/16 = 0.375, P(X ≤ 2) = 11/16 = 0.6875, and 1 ≤ 2 ≤ 2 marks it.
    EXPECT_EQ(seenRow, "2|" + Local("0.375") + "|" + Local("0.6875") + "|a ≤ k ≤ b|");
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
    // A header plus five rows gives at least 6 lines; GE rather than EQ allows an empty piece
    // after a final newline.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines[0], "k\tP(X = k)\tP(X ≤ k)\tmarkiert");
    // k = 0 lies below a = 1, so the marked column is empty and the line ends in a tab.
    EXPECT_EQ(lines[1], "0\t" + Local("0.0625") + "\t" + Local("0.0625") + "\t");
    EXPECT_EQ(lines[5], "4\t" + Local("0.0625") + "\t1\t");
}

// The binomial dialog keeps its look: its names are invisible.
TEST(BinomialDialogReadingTest, FieldsAreNamedAndDescribedByTheirLabelsAndResultsByTheirMeaning) {
    // Start values n = 10 and p = 0.5.
    BinomialStart start{10, 0.5L, 6};
    TForm2 dialog{[&] { return start; }};
    ASSERT_TRUE(OpenUntilFocused(dialog, dialog.Edit1));
    struct Case {
        QLineEdit* field;
        const char* name;
        const char* description;
    };
    // Each field pairs with the name and range description a screen reader should announce.
    for (const Case& c : {Case{dialog.Edit1, "n", "(0 < n <= 16000)"}, Case{dialog.Edit2, "p", "(0 < p < 1)"},
                          Case{dialog.Edit3, "k", "(0 <= k <= n)"}}) {
        EXPECT_EQ(c.field->accessibleName(), c.name);
        EXPECT_EQ(c.field->accessibleDescription(), c.description);
    }
    // Label3 must already show a computed value, so the checks below compare against a real number
    // and not an empty text.
    ASSERT_FALSE(dialog.Label3->text().isEmpty());
    EXPECT_EQ(dialog.Label3->accessibleName(), "B(n,p,k) = " + dialog.Label3->text());
    EXPECT_EQ(dialog.Label7->accessibleName(), "F(n,p,k) = " + dialog.Label7->text());
    // setText changes the field without typing; the result follows only the click on BitBtn2.
    dialog.Edit3->setText(QStringLiteral("3"));
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(dialog.Label3->accessibleName(), "B(n,p,k) = " + dialog.Label3->text());
    // B(10, 0.5, 3) = 120/1024 = 0.1171875, so the text begins with 0.117.
    EXPECT_TRUE(dialog.Label3->text().startsWith(Local("0.117"))) << dialog.Label3->text().toStdString();
}

} // namespace
} // namespace stochalon::test
