// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/poissonver.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"
#include "tests/gui/resultlabels.h"

#include <QDeadlineTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

// A number as the dialog writes it, with the user's decimal separator.
QString Written(const char* number) {
    // Replaces every "." with the separator. For example, with "," the string
    // "4.54327148820597E-9" becomes "4,54327148820597E-9". The exponent part is left unchanged.
    return QString::fromUtf8(number).replace(u'.',
                                             QChar::fromLatin1(Application::Instance().DecimalSeparator()));
}

// The text Label13 shows when no value can be computed, as the Computations cases expect.
const QString kNone = QString::fromUtf8("keine Berechnung möglich!");

class PoissonDialogTest : public ::testing::Test {
  protected:
    // Runs after every test, including failed ones, so that modal handlers a test left pending do
    // not act in a later test.
    void TearDown() override { CancelModalActions(); }

    // Opens the dialog as the main window would and waits until its opening has computed.
    void Open() { ASSERT_TRUE(OpenUntilFocused(dialog, dialog.Edit2)); }

    // Enters both fields and presses "&Neu berechnen".
    void Compute(const char* lambda, const char* k) {
        // setText rather than typing, so a case may hold text that the key filters would refuse,
        // such as "-1" in Edit3.
        dialog.Edit2->setText(QString::fromUtf8(lambda));
        dialog.Edit3->setText(QString::fromUtf8(k));
        // The result is checked right after the click, so the computation must have finished by
        // the time the click returns.
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    }

    bool ButtonsEnabled() const { return dialog.BitBtn1->isEnabled() && dialog.BitBtn2->isEnabled(); }

    TForm6 dialog;
};

// Without any typing, the first opening fills λ = 6 and k = 25 and shows their result at a fixed
// place and size.
TEST_F(PoissonDialogTest, FirstOpeningComputesSixAndTwentyFiveAtItsPlace) {
    Open();
    EXPECT_EQ(dialog.windowTitle(), "Poissonverteilung");
    EXPECT_EQ(dialog.Edit2->text(), "6");
    EXPECT_EQ(dialog.Edit3->text(), "25");
    EXPECT_EQ(dialog.Label13->text(), Written("4.54327148820597E-9"));
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(292, 180));
    EXPECT_EQ(dialog.size(), QSize(506, 390));
    EXPECT_TRUE(ButtonsEnabled());
}

// All cases run in turn in one opening. 1754 is the last k with λ = 6 that still shows a value,
// and 1755 shows kNone. An empty field also shows kNone. ".5" is read as 0.5. The case "1e-5" with
// 1754 shows a bare "0", which has no separator to localise.
TEST_F(PoissonDialogTest, Computations) {
    Open();
    const struct {
        const char *lambda, *k;
        QString shown;
    } cases[] = {
        {"1", "0", Written("0.367879441171442")},
        {"6", "1754", Written("9.44110915682624E-3569")},
        {"6", "1755", kNone},
        {"", "25", kNone},
        {"6", "", kNone},
        {"1000", "1000", Written("0.0126146113487215")},
        {"1000", "1644", Written("5.44505891786756E-78")},
        {".5", "3", Written("0.0126360554106799")},
        {"1e-5", "1754", "0"},
    };
    for (const auto& c : cases) {
        Compute(c.lambda, c.k);
        EXPECT_EQ(dialog.Label13->text(), c.shown) << c.lambda << " " << c.k;
        EXPECT_TRUE(ButtonsEnabled());
    }
}

TEST_F(PoissonDialogTest, FaultsShowOverAUsableDialogWithTheResultEmpty) {
    Open();
    const struct {
        const char *lambda, *k;
        const char* message;
    } cases[] = {
        {"0", "5", "Gleitkommadivision durch Null."},  {".", "5", "Gleitkommadivision durch Null."},
        {"-1", "3", "Ungültige Gleitkommaoperation."}, {"6", "-1", "Fehler bei Bereichsprüfung."},
        {"1000", "1645", "Gleitkommaüberlauf."},
    };
    for (const auto& c : cases) {
        // Each case starts from a shown result, so the test can see that the fault clears it.
        Compute("1", "0"); // a result that the fault must take away
        ASSERT_FALSE(dialog.Label13->text().isEmpty());
        BoxSeen seen;
        bool usableWhenShown = false;
        QString resultWhenShown = "?";
        // The handler runs while the message box is open, so it captures the dialog's state at
        // that moment and then closes the box with OK.
        OnNextModal([&](QWidget* box) {
            seen = Describe(box);
            usableWhenShown = ButtonsEnabled() && dialog.BitBtn2->cursor().shape() != Qt::WaitCursor;
            resultWhenShown = dialog.Label13->text();
            ClickButton(box, "OK");
        });
        Compute(c.lambda, c.k);
        EXPECT_EQ(seen.caption, "Stochalon") << c.message;
        EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_TRUE(usableWhenShown) << c.message;
        // The result must already be empty when the box appears, not only after it closes.
        EXPECT_EQ(resultWhenShown, "") << c.message;
        EXPECT_EQ(dialog.Label13->text(), "") << c.message;
        EXPECT_TRUE(ButtonsEnabled());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(PoissonDialogTest, AFaultAtTheOpeningLeavesTheFocusWhereItWas) {
    // Open() is not called. Edit2 holds "0" before the dialog is shown, so the computation at the
    // opening itself faults, and AnswerNextBox answers that box.
    dialog.Edit2->setText("0");
    BoxSeen seen;
    AnswerNextBox(seen, "OK");
    dialog.show();
    dialog.activateWindow();
    // Waits until the box has been recorded and closed, with no modal widget left.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !seen.text.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(seen.text, QString::fromUtf8("Gleitkommadivision durch Null."));
    // The focus stays on the button the dialog opened with.
    EXPECT_EQ(dialog.focusWidget(), dialog.BitBtn2);
    EXPECT_EQ(dialog.Label13->text(), "");
    EXPECT_TRUE(ButtonsEnabled());
    // Mended, the next computation goes through.
    Compute("1", "0");
    EXPECT_EQ(dialog.Label13->text(), Written("0.367879441171442"));
}

// Space and Return both press the focused BitBtn2. After each press the focus must stay on it and
// the dialog must stay open.
TEST_F(PoissonDialogTest, NeuBerechnenKeepsTheFocusThroughTheComputation) {
    Open();
    dialog.Edit2->setText("1");
    dialog.Edit3->setText("0");
    dialog.BitBtn2->setFocus();
    QTest::keyClick(dialog.BitBtn2, Qt::Key_Space);
    EXPECT_EQ(dialog.Label13->text(), Written("0.367879441171442"));
    EXPECT_TRUE(dialog.BitBtn2->hasFocus());
    QTest::keyClick(dialog.BitBtn2, Qt::Key_Return); // the focused button takes Enter
    EXPECT_TRUE(dialog.BitBtn2->hasFocus());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(PoissonDialogTest, TheResultIsGreyFromTheFirstChangeUntilTheNextAndCanBeCopied) {
    Open();
    const QString result = dialog.Label13->text();
    EXPECT_FALSE(Grey(dialog.Label13));
    for (QLineEdit* field : {dialog.Edit2, dialog.Edit3}) {
        // Typing "0" greys the result but keeps its text. The backspace restores the value, and
        // clicking recomputes, which clears the grey.
        QTest::keyClick(field, Qt::Key_0);
        EXPECT_TRUE(Grey(dialog.Label13));
        EXPECT_EQ(dialog.Label13->text(), result);
        field->backspace();
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(Grey(dialog.Label13));
    }
    EXPECT_EQ(SelectAndCopy(dialog.Label13), result);
    // Enter computes with the focus on the result.
    dialog.Edit2->setText("1");
    dialog.Edit3->setText("0");
    // After SelectAndCopy the focus is on Label13, and Return still computes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.Label13->text(), Written("0.367879441171442"));
}

TEST_F(PoissonDialogTest, FieldsTakeOnlyWhatTheirFiltersLetThrough) {
    Open();
    dialog.Edit2->clear();
    // Of "1,5,x.2-e", the field keeps one separator, shown as ".", and the digits, giving "1.52".
    // The second ",", the "." after it, "x", "-" and "e" are refused. Of 22 digits, 21 are kept.
    QTest::keyClicks(dialog.Edit2, "1,5,x.2-e");
    EXPECT_EQ(dialog.Edit2->text(), "1.52");
    QTest::keyClick(dialog.Edit2, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Edit2->text(), "1.5");
    dialog.Edit2->clear();
    QTest::keyClicks(dialog.Edit2, "1234567890123456789012");
    EXPECT_EQ(dialog.Edit2->text().size(), 21);

    dialog.Edit3->clear();
    // Edit3 keeps digits only, so "2a5.-,3" becomes "253". It holds at most five digits, so
    // "25345" stays after "4567" is typed.
    QTest::keyClicks(dialog.Edit3, "2a5.-,3");
    EXPECT_EQ(dialog.Edit3->text(), "253");
    QTest::keyClicks(dialog.Edit3, "4567");
    EXPECT_EQ(dialog.Edit3->text(), "25345");
}

TEST_F(PoissonDialogTest, TabGoesFromTheButtonsToTheFields) {
    Open();
    // Open() leaves the focus in Edit2, so Tab goes through Edit3, BitBtn1 and BitBtn2, then wraps
    // back to Edit2.
    const QWidget* expected[] = {dialog.Edit3, dialog.BitBtn1, dialog.BitBtn2, dialog.Edit2};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}

TEST_F(PoissonDialogTest, BeendenKeepsTheResultAndTheNextOpeningComputesAgain) {
    Open();
    dialog.Edit2->setText("1");
    dialog.Edit3->setText("0");
    QTest::keyClick(dialog.Edit3, Qt::Key_Return); // Enter presses "&Neu berechnen"
    EXPECT_EQ(dialog.Label13->text(), Written("0.367879441171442"));
    QTest::keyClick(dialog.Edit3, Qt::Key_Escape); // does not close
    EXPECT_TRUE(dialog.isVisible());

    dialog.Edit2->setText("2"); // not computed before closing
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    // BitBtn1 closes the dialog with result 1. The shown value stays that of λ = 1, not the
    // uncomputed λ = 2.
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Label13->text(), Written("0.367879441171442"));

    Open();
    EXPECT_EQ(dialog.Edit2->text(), "2");
    // Reopening recomputes with λ = 2 and k = 0, giving e^-2 = 0.135335….
    EXPECT_EQ(dialog.Label13->text(), Written("0.135335283236613"));
}

TEST_F(PoissonDialogTest, TheGreekLettersComeFromFontsThatHaveThem) {
    const struct {
        const QLabel* label;
        const char* text;
    } cases[] = {
        {dialog.Label4, "λ ="},
        {dialog.Label9, "(λ  > 0)"},
        {dialog.Label6, "λ"},
        {dialog.Label11, "−λ"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
        const QFontMetrics metrics(c.label->font());
        // Checks every character of each label, not only λ, against its own font. A missing one is
        // reported as hex U+ code.
        for (const QChar sign : c.label->text())
            EXPECT_TRUE(metrics.inFont(sign))
                << c.text << " lacks U+" << std::hex << static_cast<int>(sign.unicode());
    }
}

// The dialog as the main window opens it with F9.
class PoissonFromMainWindowTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // form6 is parented to the main form. ShowForm6 is replaced so that F9 shows this instance
        // modally through the form.
        form6 = std::make_unique<TForm6>(form.get());
        form->dialogs.ShowForm6 = [this] { form->ShowModal(*form6); };
    }

    // Notes the result once the opening has computed a new one and put the focus into the
    // λ field, then closes with "&Beenden". Waits by timer: the poll may come from inside
    // the opening's computation, which a nested wait would keep from finishing.
    void CloseWhenComputed(QString& seen, QDeadlineTimer deadline) {
        // The result counts as new when the label is not empty, differs from the last seen value,
        // and Edit2 has focus. Otherwise the check is polled again every 5 ms. Once the deadline
        // passes, the dialog is closed anyway with whatever is shown.
        const QString shown = form6->Label13->text();
        const bool computed = !shown.isEmpty() && shown != seen && form6->Edit2->hasFocus();
        if (!computed && !deadline.hasExpired()) {
            // Because form6 is the timer's context object, a pending poll is dropped if form6 is
            // destroyed.
            QTimer::singleShot(5, form6.get(),
                               [this, &seen, deadline] { CloseWhenComputed(seen, deadline); });
            return;
        }
        seen = shown;
        QTest::mouseClick(form6->BitBtn1, Qt::LeftButton);
    }

    std::unique_ptr<TForm6> form6;
};

TEST_F(PoissonFromMainWindowTest, F9OpensItAndItComputesAtEveryOpening) {
    QString seen;
    OnNextModal([&](QWidget*) { CloseWhenComputed(seen, QDeadlineTimer(5000)); });
    QTest::keyClick(form->SpinEdit1, Qt::Key_F9);
    EXPECT_EQ(seen, Written("4.54327148820597E-9"));

    // k is changed while the dialog is closed. The second opening must compute λ = 6 and k = 0,
    // giving e^-6 = 0.00247875….
    form6->Edit3->setText("0");
    WaitUntilActive();
    OnNextModal([&](QWidget*) { CloseWhenComputed(seen, QDeadlineTimer(5000)); });
    QTest::keyClick(form->SpinEdit1, Qt::Key_F9);
    EXPECT_EQ(seen, Written("0.00247875217666636"));
}

} // namespace
} // namespace stochalon::test
