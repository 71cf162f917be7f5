// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/commandline.h"
#include "app/dialogwiring.h"
#include "core/tableshape.h"
#include "dialogs/berechnung.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"
#include "tests/gui/resultlabels.h"

#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

// The four result labels in the order B, F, n!, C(n,k).
struct Results {
    // Results{} with all four texts empty stands for a dialog that shows no results; the defaulted
    // == compares all four.
    QString single, cumulative, factorial, coefficient;
    bool operator==(const Results&) const = default;
};

// Google Test uses this to print a Results value in a failure message.
void PrintTo(const Results& r, std::ostream* os) {
    *os << "{" << r.single.toStdString() << ", " << r.cumulative.toStdString() << ", "
        << r.factorial.toStdString() << ", " << r.coefficient.toStdString() << "}";
}

// The dialog gets its start values through a callback that reads the member start, so each Open
// sets start before the dialog opens and the dialog sees the values of that opening.
class BinomialDialogTest : public ::testing::Test {
  protected:
    void TearDown() override { CancelModalActions(); }

    // Opens the dialog as the main window would, with n = 10 and the cell of k = 5 in the
    // column titled 0.50 selected, and waits for the computation of the opening.
    void Open(BinomialStart from = {10, 0.50L, 6}) {
        // The third value is one more than the k the dialog shows: 6 gives k = 5 here, and 3 gives
        // k = 2 in the one-sixth test.
        start = from;
        // An ASSERT failing in this helper returns only from Open, not from the test that called
        // it.
        ASSERT_TRUE(OpenUntilFocused(dialog, dialog.Edit1));
    }

    // Enters the three fields and presses "&Neu berechnen".
    void Compute(const char* n, const char* p, const char* k) {
        dialog.Edit1->setText(QString::fromUtf8(n));
        dialog.Edit2->setText(QString::fromUtf8(p));
        dialog.Edit3->setText(QString::fromUtf8(k));
        // BitBtn2 is "&Neu berechnen".
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    }

    Results Shown() const {
        return {dialog.Label3->text(), dialog.Label7->text(), dialog.Label12->text(), dialog.Label13->text()};
    }

    BinomialStart start;
    TForm2 dialog{[this] { return start; }};
};

// For n = 10, p = 0.5, k = 5: B = 252/1024 = 0.24609375, F = (1+10+45+120+210+252)/1024 = 638/1024
// = 0.623046875, 10! = 3628800, C(10,5) = 252; only the texts with a decimal point go through
// Local.
TEST_F(BinomialDialogTest, OpeningCopiesTheMainWindowAndComputes) {
    Open();
    EXPECT_EQ(dialog.Edit1->text(), "10");
    EXPECT_EQ(dialog.Edit2->text(), "0.50000000000000000");
    EXPECT_EQ(dialog.Edit3->text(), "5");
    EXPECT_EQ(Shown(), (Results{Local("0.24609375"), Local("0.623046875"), "3628800", "252"}));
}

TEST_F(BinomialDialogTest, OpenedFromTheOneSixthColumnUsesItsSeventeenDecimals) {
    // The long double 1/6 is shown with 17 decimals, its last digit rounded up to 7.
    Open({12, 1.0L / 6.0L, 3});
    EXPECT_EQ(dialog.Edit2->text(), "0.16666666666666667");
    EXPECT_EQ(dialog.Edit3->text(), "2");
}

// An empty k computes like k = 0, and k = 10 gives F exactly "1". For k = 7 > n = 5 only n! = 120
// is shown. For n = 1755, 0.5^1755 ≈ 4.9E-529 is still a long double, but 1755! ≈ 1755 ·
// 1.979E4930 ≈ 3.5E4933 is not.
TEST_F(BinomialDialogTest, Computations) {
    Open();
    const QString none = QString::fromUtf8("keine Berechnung möglich");
    const struct {
        const char *n, *p, *k;
        Results shown;
    } cases[] = {
        {"10", "0.5", "5", {Local("0.24609375"), Local("0.623046875"), "3628800", "252"}},
        {"10", "0.5", "0", {Local("0.0009765625"), Local("0.0009765625"), "3628800", "1"}},
        {"10", "0.5", "", {Local("0.0009765625"), Local("0.0009765625"), "3628800", "1"}},
        {"10", "0.5", "10", {Local("0.0009765625"), "1", "3628800", "1"}},
        {"5", "0.5", "7", {none, none, "120", none}},
        {"1755", "0.5", "0", {Local("4.92444861073963E-529"), Local("4.92444861073963E-529"), none, "1"}},
    };
    for (const auto& c : cases) {
        Compute(c.n, c.p, c.k);
        EXPECT_EQ(Shown(), c.shown) << c.n << " " << c.p << " " << c.k;
    }
    // 1754! is the largest factorial shown, so only its leading digits and exponent are checked.
    Compute("1754", "0.5", "1");
    EXPECT_TRUE(dialog.Label12->text().startsWith(Local("1.979"))) << dialog.Label12->text().toStdString();
    EXPECT_TRUE(dialog.Label12->text().endsWith("E4930"));
    // At the largest accepted n, 16000, n! has no result, while C(16000,1) = 16000 does.
    Compute("16000", "0.5", "1");
    EXPECT_EQ(dialog.Label12->text(), none);
    EXPECT_EQ(dialog.Label13->text(), "16000");
}

// The p field is put right even when n is the rejected field: without a point it gets "0." in
// front ("7" becomes "0.7", "" becomes "0."), while "1." and "0.0" stay as typed. After every
// rejection the results are empty and both buttons are enabled.
TEST_F(BinomialDialogTest, InvalidInputsGetTheirMessageAndNoResults) {
    Open();
    const struct {
        const char *n, *p, *k;
        const char* message;
        const char* pField; // the p field afterwards
    } cases[] = {
        {"16001", "0.5", "1", "n < 16000!", "0.5"},
        {"0", "0.5", "1", "n > 0!", "0.5"},
        {"", "7", "1", "n > 0!", "0.7"},
        {"10", "", "1", "p > 0", "0."},
        {"10", "1.", "1", "p < 1", "1."},
        {"10", "0.0", "1", "p > 0", "0.0"},
    };
    for (const auto& c : cases) {
        BoxSeen seen;
        // The answer is arranged before Compute, as the box opens inside the click.
        AnswerNextBox(seen, "OK");
        Compute(c.n, c.p, c.k);
        EXPECT_EQ(seen.caption, "Fehler") << c.message;
        EXPECT_EQ(seen.text, c.message);
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(dialog.Edit2->text(), c.pField);
        EXPECT_EQ(Shown(), Results{}) << c.message;
        EXPECT_TRUE(dialog.BitBtn1->isEnabled() && dialog.BitBtn2->isEnabled());
    }
}

// While the error box shows, both buttons are disabled and BitBtn2 has the wait cursor; both are
// undone once the box is answered.
TEST_F(BinomialDialogTest, ButtonsAreDisabledWhileAMessageShowsAndEnabledAfter) {
    Open();
    bool disabledDuringBox = false;
    bool hourglassDuringBox = false;
    OnNextModal([&](QWidget* box) {
        disabledDuringBox = !dialog.BitBtn1->isEnabled() && !dialog.BitBtn2->isEnabled();
        hourglassDuringBox = dialog.BitBtn2->cursor().shape() == Qt::WaitCursor;
        ClickButton(box, "OK");
    });
    Compute("0", "0.5", "1");
    EXPECT_TRUE(disabledDuringBox);
    EXPECT_TRUE(hourglassDuringBox);
    EXPECT_TRUE(dialog.BitBtn1->isEnabled());
    EXPECT_TRUE(dialog.BitBtn2->isEnabled());
    EXPECT_NE(dialog.BitBtn2->cursor().shape(), Qt::WaitCursor);
}

// Unlike an input error, this fault's box comes with both buttons already enabled, captioned
// "Stochalon", and the dialog stays open.
TEST_F(BinomialDialogTest, PastedNegativeNIsARangeFaultThatLeavesTheDialogUsable) {
    Open();
    BoxSeen seen;
    bool enabledWhenShown = false;
    OnNextModal([&](QWidget* box) {
        enabledWhenShown = dialog.BitBtn1->isEnabled() && dialog.BitBtn2->isEnabled();
        seen = Describe(box);
        ClickButton(box, "OK");
    });
    // setText places the text without the typing that the field filters act on, so the minus
    // reaches the computation.
    Compute("-5", "0.5", "1");
    EXPECT_EQ(seen.caption, "Stochalon");
    EXPECT_EQ(seen.text, QString::fromUtf8("Fehler bei Bereichsprüfung."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_TRUE(enabledWhenShown);
    EXPECT_EQ(Shown(), Results{});
    EXPECT_TRUE(dialog.isVisible());
}

// Edit1 keeps digits only. In Edit2 the first comma becomes a point and every later separator,
// comma or point, is dropped, as are letters: "0,2,5x.7" gives 0 . 2 5 7.
TEST_F(BinomialDialogTest, FieldsTakeOnlyWhatTheirFiltersLetThrough) {
    Open();
    dialog.Edit1->clear();
    QTest::keyClicks(dialog.Edit1, "1a2-3.");
    EXPECT_EQ(dialog.Edit1->text(), "123");
    dialog.Edit2->clear();
    QTest::keyClicks(dialog.Edit2, "0,2,5x.7");
    EXPECT_EQ(dialog.Edit2->text(), "0.257");
    QTest::keyClick(dialog.Edit2, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Edit2->text(), "0.25");
}

// Edit1 holds at most 5 typed characters, and Edit2 21 of the 22 typed.
TEST_F(BinomialDialogTest, FieldsLimitWhatIsTypedButNotThePrefixOfTheProgram) {
    Open();
    dialog.Edit1->clear();
    QTest::keyClicks(dialog.Edit1, "1234567");
    EXPECT_EQ(dialog.Edit1->text(), "12345");
    // 21 characters typed; "0." in front makes 23, all of which are computed with.
    dialog.Edit1->setText("10");
    dialog.Edit2->clear();
    QTest::keyClicks(dialog.Edit2, "2500000000000000000001");
    EXPECT_EQ(dialog.Edit2->text(), "250000000000000000000");
    dialog.Edit3->setText("1");
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(dialog.Edit2->text(), "0.250000000000000000000");
    EXPECT_EQ(dialog.Label13->text(), "10");
    // The longer text can be shortened, but not lengthened again.
    QTest::keyClick(dialog.Edit2, Qt::Key_End);
    QTest::keyClick(dialog.Edit2, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Edit2->text(), "0.25000000000000000000");
    QTest::keyClicks(dialog.Edit2, "7");
    EXPECT_EQ(dialog.Edit2->text(), "0.25000000000000000000");
}

// Escape in a field leaves the dialog open; Return on the focused BitBtn1 closes it with result 1.
TEST_F(BinomialDialogTest, EscDoesNotCloseAndEnterPressesTheFocusedButton) {
    Open();
    QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    dialog.BitBtn1->setFocus();
    QTest::keyClick(dialog.BitBtn1, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
}

// After closing with BitBtn1, the next opening computes on Return in a field (C(4,2) = 6) instead
// of closing, and BitBtn2 is the default button again.
TEST_F(BinomialDialogTest, AfterBeendenEnterInAFieldComputesAtTheNextOpening) {
    Open();
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    ASSERT_FALSE(dialog.isVisible());
    Open();
    dialog.Edit1->setText("4");
    dialog.Edit3->setText("");
    QTest::keyClicks(dialog.Edit3, "2");
    QTest::keyClick(dialog.Edit3, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.Label13->text(), "6");
    EXPECT_TRUE(dialog.BitBtn2->isDefault());
    EXPECT_FALSE(dialog.BitBtn1->isDefault());
}

// Each round computes afresh, types a '1' at the end of one field and expects all four results
// grey with their texts unchanged; the backspace removes the '1', so the next round computes from
// the values of the opening.
TEST_F(BinomialDialogTest, ResultsAreGreyFromTheFirstChangeOfAFieldUntilTheNextComputation) {
    Open();
    const QLabel* results[] = {dialog.Label3, dialog.Label7, dialog.Label12, dialog.Label13};
    for (QLineEdit* field : {dialog.Edit1, dialog.Edit2, dialog.Edit3}) {
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        const Results before = Shown();
        for (const QLabel* result : results)
            EXPECT_FALSE(Grey(result));
        field->setFocus();
        // The cursor goes to the end without selecting, so the key is added rather than replacing
        // the field's text.
        field->end(false);
        QTest::keyClick(field, Qt::Key_1);
        for (const QLabel* result : results)
            EXPECT_TRUE(Grey(result)) << field->text().toStdString();
        EXPECT_EQ(Shown(), before);
        field->backspace();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (const QLabel* result : results)
        EXPECT_FALSE(Grey(result));
}

// After SelectAndCopy the focus is on a result, so the Return computes from there.
TEST_F(BinomialDialogTest, ResultsCanBeSelectedAndCopied) {
    Open();
    for (QLabel* result : {dialog.Label3, dialog.Label7, dialog.Label12, dialog.Label13})
        EXPECT_EQ(SelectAndCopy(result), result->text());
    // With the focus on a result, Enter computes; Tab passes the results by.
    dialog.Edit1->setText("4");
    dialog.Edit3->setText("2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.Label13->text(), "6");
    // Computing moves the focus to Edit1, and the Tab order then runs through the fields and both
    // buttons, skipping every result label.
    EXPECT_TRUE(dialog.Edit1->hasFocus());
    const QWidget* expected[] = {dialog.Edit2, dialog.Edit3, dialog.BitBtn2, dialog.BitBtn1, dialog.Edit1};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

// Closing with BitBtn1 gives result 1 and empties all four results.
TEST_F(BinomialDialogTest, EnterComputesAndBeendenClearsAndCloses) {
    Open();
    dialog.Edit1->setText("4");
    dialog.Edit3->setText("2");
    QTest::keyClick(dialog.Edit3, Qt::Key_Return);
    EXPECT_EQ(dialog.Label13->text(), "6");
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(Shown(), Results{});
}

} // namespace
} // namespace stochalon::test

namespace stochalon::test {
namespace {

// When STOCHALON_EXPECT_SEPARATOR is set its first character is expected; otherwise the system's
// separator is.
TEST(DecimalSeparator, FollowsTheRegionalSettings) {
    const QByteArray expected = qgetenv("STOCHALON_EXPECT_SEPARATOR");
    const char separator = Application::Instance().DecimalSeparator();
    EXPECT_EQ(separator, expected.isEmpty() ? SystemDecimalSeparator() : expected[0]);
}

// The dialog as the program wires it to the main window.
class BinomialFromMainWindowTest : public MainFormTest {
  protected:
    // The dialog gets the main window's start values and the main window as parent, and ShowForm2
    // opens it through the main window's ShowModal.
    void SetUp() override {
        MainFormTest::SetUp();
        form2 = std::make_unique<TForm2>(BinomialStartOf(*form), form.get());
        form->dialogs.ShowForm2 = [this] { form->ShowModal(*form2); };
    }

    // Arranges to note the dialog's fields and results once its opening computation is
    // done, and to close it with "&Beenden".
    void NoteAndClose(QStringList& seen) {
        OnNextModal([this, &seen](QWidget*) { CloseWhenComputed(seen, QDeadlineTimer(5000)); });
    }

    // Waits by timer, not in a nested event loop: the poll may come from inside the
    // dialog's own computation, which a nested wait would keep from ever finishing.
    void CloseWhenComputed(QStringList& seen, QDeadlineTimer deadline) {
        // The opening computation counts as done once Label13 has a text and BitBtn1 is enabled
        // again.
        const bool computed = !form2->Label13->text().isEmpty() && form2->BitBtn1->isEnabled();
        if (!computed && !deadline.hasExpired()) {
            // With form2 as context, the queued poll is dropped if the dialog is destroyed first.
            QTimer::singleShot(5, form2.get(),
                               [this, &seen, deadline] { CloseWhenComputed(seen, deadline); });
            return;
        }
        // Once the deadline has passed, the failure is recorded, but the dialog is still noted and
        // closed so that the modal call returns.
        EXPECT_TRUE(computed);
        seen = {form2->Edit1->text(), form2->Edit2->text(), form2->Edit3->text(), form2->Label13->text()};
        QTest::mouseClick(form2->BitBtn1, Qt::LeftButton);
    }

    std::unique_ptr<TForm2> form2;
};

// Row r of the grid is k = r − 1, so cell (6,4) is k = 3 in the one-sixth column at n = 100:
// C(100,3) = 100·99·98/6 = 161700. Cell (11,3) is k = 2 at n = 12 in the column of 0.5: C(12,2) =
// 66.
TEST_F(BinomialFromMainWindowTest, F6AndADoubleClickOpenItWithTheSelectedCell) {
    QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                      form->StringGrid1->CellRect(6, 4).center());
    QStringList seen;
    NoteAndClose(seen);
    QTest::keyClick(form->SpinEdit1, Qt::Key_F6);
    EXPECT_EQ(seen, (QStringList{"100", "0.16666666666666667", "3", "161700"}));

    TypeN("12"); // not yet computed: the dialog takes the field's value all the same
    NoteAndClose(seen);
    QTest::mouseDClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                       form->StringGrid1->CellRect(11, 3).center());
    EXPECT_EQ(seen, (QStringList{"12", "0.50000000000000000", "2", "66"}));
}

// The dialog opens and closes halfway through a table run for n = 30; the finished table must then
// match the command line's table for the same n, cell by cell.
TEST_F(BinomialFromMainWindowTest, ATableRunGoesOnCorrectlyAfterTheDialog) {
    TypeN("30");
    QStringList seen;
    AtProgress(" 50%", [&] {
        NoteAndClose(seen);
        QTest::keyClick(form->SpinEdit1, Qt::Key_F6);
    });
    PressF5();
    ExpectIdle();
    EXPECT_EQ(seen.size(), 4);
    // Every cell as the command line prints the table for the same n.
    std::ostringstream out, err;
    ASSERT_EQ(RunCommandLine({"tabelle", "30"}, out, err, '.'), kExitOk);
    std::istringstream lines(out.str());
    std::string line;
    // After the header, line i is grid row i, which the row counter starting at 1 keeps in step.
    std::getline(lines, line); // the header
    for (int row = 1; std::getline(lines, line); ++row) {
        const QStringList fields = QString::fromStdString(line).split(u'\t');
        // Each line has one tab-separated field per grid column, 22 in all, so a field's index is
        // its column.
        ASSERT_EQ(fields.size(), 22);
        for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
            ASSERT_EQ(Cell(c, row), fields[c]) << row << " " << c;
    }
}

} // namespace
} // namespace stochalon::test
