// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The hypergeometric dialog, driven with its real controls.

#include "dialogs/hypergeo.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"
#include "tests/gui/resultlabels.h"

#include <QExposeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stochalon::test {
namespace {

// This is the error text for values outside their ranges. A range fault on a too-long number gives
// another text with the caption "Stochalon".
const QString kFaultyInput = QStringLiteral("fehlerhafte Eingabe!");

// Edit1 to Edit4 are N, M, n and k. BitBtn2 computes into Label3, and BitBtn1 closes the dialog.
// The dialog also computes from the field texts when it comes on screen.
class HypergeometricDialogTest : public ::testing::Test {
  protected:
    // CountBoxes keeps a handler registered after every box, and TearDown calls CancelModalActions
    // after each test.
    void TearDown() override { CancelModalActions(); }

    // Shows the dialog and waits for the computation of its coming on screen.
    void Open() { ASSERT_TRUE(OpenUntilFocused(dialog, dialog.BitBtn2)); }

    // setText bypasses the key filter, so values that typing would drop, such as "-4", can still
    // be entered this way.
    void Enter(const char* N, const char* M, const char* n, const char* k) {
        dialog.Edit1->setText(QString::fromUtf8(N));
        dialog.Edit2->setText(QString::fromUtf8(M));
        dialog.Edit3->setText(QString::fromUtf8(n));
        dialog.Edit4->setText(QString::fromUtf8(k));
    }

    // Enters the four fields and presses "&Neu berechnen".
    void Compute(const char* N, const char* M, const char* n, const char* k) {
        Enter(N, M, n, k);
        // A real mouse click is used, so a disabled button would not compute.
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    }

    // The window system shows the dialog again, as when a covering window goes away.
    void Uncover() {
        // The expose event covers the whole dialog and is sent synchronously, so Label3 can be
        // checked right after Uncover returns. The tests show that such an expose makes the dialog
        // compute from the current texts.
        QExposeEvent expose{QRegion(dialog.rect())};
        QCoreApplication::sendEvent(dialog.windowHandle(), &expose);
    }

    // Arranges to count the message boxes that come up and close each with "OK".
    void CountBoxes(int& boxes) {
        // The handler registers itself again after each box, so later boxes are counted too. The
        // caller's boxes variable must stay alive until the test ends.
        OnNextModal([this, &boxes](QWidget* box) {
            ++boxes;
            ClickButton(box, "OK");
            CountBoxes(boxes);
        });
    }

    // The dialog disables both buttons while a run is busy, as the faulty-input test sees during
    // its box.
    bool ButtonsEnabled() const { return dialog.BitBtn1->isEnabled() && dialog.BitBtn2->isEnabled(); }

    TForm4 dialog;
};

TEST_F(HypergeometricDialogTest, TheDialogAsDesigned) {
    Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hypergeometrische Verteilung"));
    // Equal minimum and maximum sizes fix the dialog at 523 by 441, so it cannot be resized.
    EXPECT_EQ(dialog.size(), QSize(523, 441));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(491, 163));
    EXPECT_TRUE(dialog.BitBtn2->isDefault());
    EXPECT_EQ(dialog.Label3->text(), "");
    EXPECT_EQ(dialog.Label3->size(), QSize(313, 20));
    EXPECT_EQ(dialog.Label3->pos(), QPoint(184, 288));

    // Separate labels build the formula C(M,k)·C(N−M,n−k)/C(N,n). Brackets and a dot sit in the
    // numerator, a line of underscores forms the fraction bar, and "=" has Label3 to its right.
    const struct {
        QLabel* label;
        const char* text;
        QPoint place;
    } formula[] = {
        {dialog.Label1, "(", {56, 264}},   {dialog.Label6, "M k", {64, 266}},
        {dialog.Label15, ")", {72, 264}},  {dialog.Label17, ".", {81, 258}},
        {dialog.Label13, "(", {88, 264}},  {dialog.Label7, "N - M  n - k", {96, 266}},
        {dialog.Label14, ")", {122, 264}}, {dialog.Label18, "________________", {48, 286}},
        {dialog.Label12, "(", {80, 304}},  {dialog.Label11, "N n", {88, 306}},
        {dialog.Label16, ")", {96, 304}},  {dialog.Label20, "=", {160, 291}},
    };
    for (const auto& part : formula) {
        EXPECT_EQ(part.label->text(), part.text);
        EXPECT_EQ(part.label->pos(), part.place) << part.text;
    }
    for (QLabel* sign : {dialog.Label1, dialog.Label15, dialog.Label17, dialog.Label13, dialog.Label14,
                         dialog.Label12, dialog.Label16})
        EXPECT_EQ(sign->toolTip(), QStringLiteral("Einzelwahrscheinlichkeit"));
    // Each coefficient's entries stand one above the other: the box breaks the text at its
    // blanks, and each entry and both lines fit it.
    const struct {
        QLabel* label;
        QStringList entries;
    } coefficients[] = {
        {dialog.Label6, {"M", "k"}}, {dialog.Label7, {"N - M", "n - k"}}, {dialog.Label11, {"N", "n"}}};
    // The joined text must be wider than the label so that word wrap breaks it. Each entry must be
    // narrower so that none breaks inside, and two line spacings must fit the height. For Label7,
    // "N - M n - k" overflows while "N - M" and "n - k" each fit.
    for (const auto& c : coefficients) {
        const QFontMetrics metrics = c.label->fontMetrics();
        EXPECT_TRUE(c.label->wordWrap());
        EXPECT_GT(metrics.horizontalAdvance(c.entries.join(u' ')), c.label->width());
        for (const QString& entry : c.entries)
            EXPECT_LE(metrics.horizontalAdvance(entry), c.label->width()) << entry.toStdString();
        EXPECT_LE(2 * metrics.lineSpacing(), c.label->height());
    }

    const struct {
        QLabel* label;
        const char* text;
    } captions[] = {
        {dialog.Label2, "N ="},  {dialog.Label8, "(0 < N <= 16000)"},
        {dialog.Label4, "M ="},  {dialog.Label9, "(k <= M <= N)"},
        {dialog.Label5, "n ="},  {dialog.Label10, "(k <= n <= N) "},
        {dialog.Label19, "k ="}, {dialog.Label21, "(0 <= k <= n)"},
    };
    // Label10's trailing blank is part of the expected text and is compared exactly.
    for (const auto& c : captions)
        EXPECT_EQ(c.label->text(), c.text);
    for (QLineEdit* field : {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4})
        EXPECT_EQ(field->text(), "");
    for (QLineEdit* field : {dialog.Edit2, dialog.Edit4})
        EXPECT_EQ(field->toolTip(), QStringLiteral("Bitte hier statt einem Komma einen Punkt eingeben"));
    // A size hint no wider than the button means the text and icon are not clipped.
    for (BitBtn* button : {dialog.BitBtn1, dialog.BitBtn2}) {
        EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
        EXPECT_FALSE(button->icon().isNull());
    }
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("&Beenden"));
    EXPECT_EQ(dialog.BitBtn2->text(), QStringLiteral("&Neu berechnen"));

    // Tab order: "&Beenden", "&Neu berechnen", N, M, n, k.
    dialog.BitBtn1->setFocus();
    std::vector<QWidget*> order;
    // The focus widget is recorded before each of the six Tabs, so the list holds every stop in
    // order, starting from BitBtn1.
    for (int step = 0; step < 6; ++step) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{dialog.BitBtn1, dialog.BitBtn2, dialog.Edit1, dialog.Edit2,
                                            dialog.Edit3, dialog.Edit4}));
}

// For N=10, M=4, n=3, k=2 the result is C(4,2)·C(6,1)/C(10,3) = 6·6/120 = 0.3. For 49, 6, 6, 6 it
// is 1/C(49,6) = 1/13983816. A zero result and a result of one are shown as the bare "0" and "1".
TEST_F(HypergeometricDialogTest, Computations) {
    Open();
    const struct {
        const char *N, *M, *n, *k;
        QString shown;
    } cases[] = {
        {"10", "4", "3", "2", Local("0.3")},
        {"49", "6", "6", "6", Local("7.15112384201852E-8")},
        {"49", "6", "6", "3", Local("0.0176504038668701")},
        {"10", "8", "5", "1", "0"}, // four unmarked items cannot come from two
        {"16000", "8000", "8000", "4000", Local("0.0126150712647776")},
        {"10", "4", "3", "0", Local("0.166666666666667")}, // a typed 0 is a value
        {"10", "0", "3", "0", "1"},
        {"10", "4", "0", "0", "1"},
        {"16000", "16000", "16000", "16000", "1"},
    };
    int boxes = 0;
    // No box may appear, since every case lies within its ranges.
    CountBoxes(boxes);
    for (const auto& c : cases) {
        Compute(c.N, c.M, c.n, c.k);
        EXPECT_EQ(dialog.Label3->text(), c.shown) << c.N << " " << c.M << " " << c.n << " " << c.k;
        EXPECT_TRUE(ButtonsEnabled());
    }
    EXPECT_EQ(boxes, 0);
}

TEST_F(HypergeometricDialogTest, ValuesOutsideTheirRangesAreFaultyInput) {
    Open();
    const struct {
        const char *N, *M, *n, *k;
    } cases[] = {
        {"0", "4", "3", "2"},   {"16001", "4", "3", "2"}, {"10", "11", "3", "2"},   {"10", "4", "5", "5"},
        {"10", "4", "11", "2"}, {"10", "4", "3", "4"},    {"20000", "0", "3", "0"}, {"0", "0", "0", "0"},
    };
    for (const auto& c : cases) {
        // A valid run first puts "0.3" into Label3. An empty label after the faulty run then shows
        // that the button cleared it.
        Compute("10", "4", "3", "2");
        BoxSeen seen;
        bool busyDuringBox = false;
        OnNextModal([&](QWidget* box) {
            // The box comes while the run is busy: both buttons are disabled and BitBtn2 shows the
            // wait cursor.
            busyDuringBox = !dialog.BitBtn1->isEnabled() && !dialog.BitBtn2->isEnabled() &&
                            dialog.BitBtn2->cursor().shape() == Qt::WaitCursor;
            seen = Describe(box);
            ClickButton(box, "OK");
        });
        Compute(c.N, c.M, c.n, c.k);
        const auto call = ::testing::Message() << c.N << " " << c.M << " " << c.n << " " << c.k;
        EXPECT_EQ(seen, (BoxSeen{"Fehler", kFaultyInput, QMessageBox::Critical, {"OK"}})) << call;
        EXPECT_TRUE(busyDuringBox) << call;
        EXPECT_EQ(dialog.Label3->text(), "") << call; // cleared by the button, not set by the run
        EXPECT_TRUE(ButtonsEnabled()) << call;
        EXPECT_NE(dialog.BitBtn2->cursor().shape(), Qt::WaitCursor) << call;
    }
}

// With one field empty, an expose leaves the earlier result in place. The button clears the
// result, computes nothing and shows no box.
TEST_F(HypergeometricDialogTest, AnEmptyFieldEndsTheRunSilently) {
    Open();
    int boxes = 0;
    CountBoxes(boxes);
    for (int empty = 0; empty < 4; ++empty) {
        Compute("10", "4", "3", "2");
        ASSERT_EQ(dialog.Label3->text(), Local("0.3"));
        QLineEdit* fields[] = {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4};
        fields[empty]->clear();
        // Coming on screen again leaves the result; the button clears it and computes nothing.
        Uncover();
        EXPECT_EQ(dialog.Label3->text(), Local("0.3")) << empty;
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        EXPECT_EQ(dialog.Label3->text(), "") << empty;
        EXPECT_TRUE(ButtonsEnabled());
    }
    // Faulty values in the other fields are not looked at while one is empty.
    Compute("20000", "", "3", "7");
    EXPECT_EQ(boxes, 0);
}

TEST_F(HypergeometricDialogTest, ANumberBeyondThirtyTwoBitsIsARangeFault) {
    Open();
    Compute("10", "4", "3", "2");
    BoxSeen seen;
    bool enabledWhenShown = false;
    OnNextModal([&](QWidget* box) {
        enabledWhenShown = ButtonsEnabled();
        seen = Describe(box);
        ClickButton(box, "OK");
    });
    dialog.Edit2->clear();
    // The text is typed, not set: the M field takes up to 21 digits, so all of them get through
    // the key filter.
    QTest::keyClicks(dialog.Edit2, "123456789012345678901");
    ASSERT_EQ(dialog.Edit2->text(), "123456789012345678901");
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(
        seen,
        (BoxSeen{
            "Stochalon", QString::fromUtf8("Fehler bei Bereichsprüfung."), QMessageBox::Critical, {"OK"}}));
    // Unlike the faulty-input box, this box comes with both buttons enabled.
    EXPECT_TRUE(enabledWhenShown);
    EXPECT_TRUE(ButtonsEnabled());
    EXPECT_NE(dialog.BitBtn2->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(dialog.Label3->text(), "");
    EXPECT_TRUE(dialog.isVisible());
    // The first value beyond the range, and a pasted sign.
    for (const char* M : {"4294967296", "-4"}) {
        AnswerNextBox(seen, "OK");
        Compute("10", M, "3", "2");
        EXPECT_EQ(seen.text, QString::fromUtf8("Fehler bei Bereichsprüfung.")) << M;
    }
}

TEST_F(HypergeometricDialogTest, OnlyDigitsAndBackspaceGetThrough) {
    Open();
    for (QLineEdit* field : {dialog.Edit1, dialog.Edit2, dialog.Edit3, dialog.Edit4}) {
        field->clear();
        field->setFocus();
        // Letters, blanks, signs, points and commas are dropped, leaving "12345".
        QTest::keyClicks(field, "1a 2-3.4,5+e");
        EXPECT_EQ(field->text(), "12345");
        QTest::keyClick(field, Qt::Key_Backspace);
        EXPECT_EQ(field->text(), "1234");
    }
    // The count fields take five digits, M and k twenty-one.
    dialog.Edit3->clear();
    // Only the first five digits are taken: "1234567" becomes "12345".
    QTest::keyClicks(dialog.Edit3, "1234567");
    EXPECT_EQ(dialog.Edit3->text(), "12345");
}

TEST_F(HypergeometricDialogTest, SpacePressesTheFocusedButton) {
    Open();
    Enter("49", "6", "6", "6");
    dialog.BitBtn2->setFocus();
    QTest::keyClick(dialog.BitBtn2, Qt::Key_Space);
    EXPECT_EQ(dialog.Label3->text(), Local("7.15112384201852E-8"));
    dialog.BitBtn1->setFocus();
    QTest::keyClick(dialog.BitBtn1, Qt::Key_Space);
    EXPECT_FALSE(dialog.isVisible());
    // A result of 1 means BitBtn1 accepted the dialog rather than rejecting it.
    EXPECT_EQ(dialog.result(), 1);
}

// A paint-driven run reports a failure once for each set of texts. Setting Edit1 to 16001 gives
// box 1, and two further exposes keep the count at 1. M=11 gives box 2, the button gives box 3,
// and a later expose stays at 3. The range fault in k gives box 4 once over two exposes.
TEST_F(HypergeometricDialogTest, APaintDrivenFailureIsReportedOnce) {
    // Coming on screen computes with the fields' texts, and keeps an earlier result when the
    // inputs fail.
    Enter("10", "4", "3", "2");
    Open();
    EXPECT_EQ(dialog.Label3->text(), Local("0.3"));

    int boxes = 0;
    CountBoxes(boxes);
    dialog.Edit1->setText("16001");
    Uncover();
    EXPECT_EQ(boxes, 1);
    // A failing paint keeps the earlier result "0.3".
    EXPECT_EQ(dialog.Label3->text(), Local("0.3"));
    EXPECT_TRUE(ButtonsEnabled());
    // Closing the box uncovers the dialog: the same texts bring no second box.
    Uncover();
    Uncover();
    EXPECT_EQ(boxes, 1);
    // Other texts are another failure; the button always reports.
    dialog.Edit2->setText("11");
    Uncover();
    EXPECT_EQ(boxes, 2);
    QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(boxes, 3);
    Uncover();
    EXPECT_EQ(boxes, 3);
    // A range fault, too.
    dialog.Edit4->setText("99999999999");
    Uncover();
    Uncover();
    EXPECT_EQ(boxes, 4);
}

TEST_F(HypergeometricDialogTest, AFailureIsReportedAgainAtTheNextOpeningAndAfterAResult) {
    int boxes = 0;
    CountBoxes(boxes);
    Enter("16001", "4", "3", "2");
    Open();
    // Polls until the box from the run on opening has been counted.
    EXPECT_TRUE(QTest::qWaitFor([&boxes] { return boxes == 1; }));
    // Beenden clears Label3, and the reopening reports the same failing texts again as box 2.
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    Open();
    EXPECT_TRUE(QTest::qWaitFor([&boxes] { return boxes == 2; }));
    EXPECT_EQ(dialog.Label3->text(), "");
    // A result in between: the same failing texts typed back fail anew.
    dialog.Edit1->setText("10");
    // The valid result computed here lets the same failing texts, typed back, bring box 3.
    Uncover();
    EXPECT_EQ(dialog.Label3->text(), Local("0.3"));
    dialog.Edit1->setText("16001");
    Uncover();
    EXPECT_EQ(boxes, 3);
    Uncover();
    EXPECT_EQ(boxes, 3);
}

TEST_F(HypergeometricDialogTest, APaintComputesWithoutTakingTheFocusFromTheField) {
    Open();
    Compute("49", "6", "6", "3");
    const QString before = dialog.Label3->text();
    dialog.Edit1->setFocus();
    dialog.Edit1->end(false);
    // Typing a 0 makes N "490". The result stays but is greyed until the next expose computes
    // anew.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    // The old result, grey until the dialog computes again.
    EXPECT_EQ(dialog.Label3->text(), before);
    EXPECT_TRUE(Grey(dialog.Label3));
    Uncover();
    EXPECT_NE(dialog.Label3->text(), before);
    EXPECT_FALSE(Grey(dialog.Label3));
    EXPECT_TRUE(dialog.Edit1->hasFocus());
    // A second 0 lands at the end, making "4900". This shows that the paint's computation left
    // both the focus and the cursor in Edit1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
    EXPECT_EQ(dialog.Edit1->text(), "4900");

    // A paint that stops at an empty field leaves the result as it was, grey.
    const QString shown = dialog.Label3->text();
    dialog.Edit4->setFocus();
    dialog.Edit4->end(false);
    // Backspace empties k ("3"), so the paint stops at the empty field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    Uncover();
    EXPECT_EQ(dialog.Label3->text(), shown);
    EXPECT_TRUE(Grey(dialog.Label3));
    EXPECT_TRUE(dialog.Edit4->hasFocus());
}

TEST_F(HypergeometricDialogTest, TheResultCanBeSelectedAndCopied) {
    Open();
    Compute("10", "4", "3", "2");
    EXPECT_EQ(SelectAndCopy(dialog.Label3), Local("0.3"));
    // The key preview still lets only digits into the fields, and Enter computes.
    dialog.Edit4->setFocus();
    dialog.Edit4->end(false);
    // The 'a' and ',' keys are dropped, leaving k as "2".
    QTest::keyClicks(QApplication::focusWidget(), "a,");
    EXPECT_EQ(dialog.Edit4->text(), "2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // With k=3: C(4,3)·C(6,0)/C(10,3) = 4/120 = 0.0333….
    EXPECT_EQ(dialog.Label3->text(), Local("0.0333333333333333"));
}

TEST_F(HypergeometricDialogTest, BeendenClearsAndClosesAndTheFieldsStay) {
    Open();
    Compute("10", "4", "3", "2");
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    // Beenden clears the result but keeps the four field texts.
    EXPECT_EQ(dialog.Label3->text(), "");
    // The next opening computes with the kept texts.
    Open();
    EXPECT_EQ(dialog.Edit1->text(), "10");
    EXPECT_EQ(dialog.Edit4->text(), "2");
    EXPECT_EQ(dialog.Label3->text(), Local("0.3"));
}

TEST_F(HypergeometricDialogTest, EnterInAFieldComputesAndEscDoesNotClose) {
    Open();
    Enter("49", "6", "6", "6");
    dialog.Edit4->setFocus();
    QTest::keyClick(dialog.Edit4, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(dialog.Edit4, Qt::Key_Return);
    EXPECT_EQ(dialog.Label3->text(), Local("7.15112384201852E-8"));
    // Return in a field computes and leaves the focus on BitBtn2.
    EXPECT_TRUE(dialog.BitBtn2->hasFocus());
}

// The dialog as the main window shows it with F7.
class HypergeometricFromMainWindowTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // form4 has the main form as its parent. ShowForm4 is replaced so that F7 shows this form4
        // through form->ShowModal.
        form4 = std::make_unique<TForm4>(form.get());
        form->dialogs.ShowForm4 = [this] { form->ShowModal(*form4); };
    }

    std::unique_ptr<TForm4> form4;
};

TEST_F(HypergeometricFromMainWindowTest, F7OpensItModallyAndItComputesWhenShown) {
    form4->Edit1->setText("10");
    form4->Edit2->setText("4");
    form4->Edit3->setText("3");
    form4->Edit4->setText("2");
    QString shown;
    OnNextModal([&](QWidget* modal) {
        EXPECT_EQ(modal, form4.get());
        // The run on opening may finish only after the dialog is shown, so the handler polls until
        // Label3 has text before reading it and closing with Beenden.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !form4->Label3->text().isEmpty(); }));
        shown = form4->Label3->text();
        QTest::mouseClick(form4->BitBtn1, Qt::LeftButton);
    });
    QTest::keyClick(form->SpinEdit1, Qt::Key_F7);
    // shown is read after keyClick returns, once Beenden has closed the modal dialog.
    EXPECT_EQ(shown, Local("0.3"));
    EXPECT_FALSE(form4->isVisible());
}

} // namespace
} // namespace stochalon::test
