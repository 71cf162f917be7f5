// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/dialogwiring.h"
#include "dialogs/berechnung.h"
#include "dialogs/gausver.h"
#include "dialogs/hypergeo.h"
#include "dialogs/optionen.h"
#include "dialogs/poissonver.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"
#include "tests/gui/resultlabels.h"

#include <QExposeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace stochalon::test {
namespace {

// Runs TForm5 on its own. TearDown cancels any modal handler a test registered but never
// triggered, so it cannot fire in a later test.
class NormalDialogTest : public ::testing::Test {
  protected:
    void TearDown() override { CancelModalActions(); }

    // Opening counts as done only once the focus has reached x (Edit1).
    void Open() { ASSERT_TRUE(OpenUntilFocused(dialog, dialog.Edit1)); }

    // Enters x, μ and σ and presses "&Neu berechnen".
    void Compute(const char* x, const char* mu, const char* sigma) {
        // setText bypasses the keystroke filter tested in
        // FieldsTakeSignedDecimalsEachWithItsOwnPoint. This lets texts such as "0,5", which typing
        // could not produce, reach the computation.
        dialog.Edit1->setText(QString::fromUtf8(x));
        dialog.Edit3->setText(QString::fromUtf8(mu));
        dialog.Edit4->setText(QString::fromUtf8(sigma));
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
    }

    // The result as a number, whatever the decimal separator.
    double Shown() const {
        QString text = dialog.Label3->text();
        text.replace(QChar::fromLatin1(Application::Instance().DecimalSeparator()), u'.');
        bool ok = false;
        const double value = text.toDouble(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
        return value;
    }

    // The window system shows the dialog again, as when a covering window goes away.
    void Uncover() {
        // Sends an expose event straight to the dialog's window handle, with no real window
        // covering and uncovering it.
        QExposeEvent expose{QRegion(dialog.rect())};
        QCoreApplication::sendEvent(dialog.windowHandle(), &expose);
    }

    // The dialog counts as usable when both buttons are enabled and the compute button no longer
    // shows the wait cursor.
    bool ButtonsUsable() const {
        return dialog.BitBtn1->isEnabled() && dialog.BitBtn2->isEnabled() &&
               dialog.BitBtn2->cursor().shape() != Qt::WaitCursor;
    }

    TForm5 dialog;
};

TEST_F(NormalDialogTest, OpensWithItsDefaultsAndTheFocusInX) {
    Open();
    EXPECT_EQ(dialog.windowTitle(), "Verteilungsfunktion der Normalverteilung");
    EXPECT_EQ(dialog.size(), QSize(494, 489));
    EXPECT_EQ(dialog.Edit4->text(), "1");
    EXPECT_EQ(dialog.Edit3->text(), "0");
    EXPECT_EQ(dialog.Edit1->text(), "0");
    // Edit2 only displays the node density set by the slider, so it is disabled.
    EXPECT_EQ(dialog.Edit2->text(), "100");
    EXPECT_FALSE(dialog.Edit2->isEnabled());
    EXPECT_EQ(dialog.TrackBar1->value(), 100);
    EXPECT_EQ(dialog.Label3->text(), "");
    for (QLineEdit* field : {dialog.Edit1, dialog.Edit3, dialog.Edit4})
        EXPECT_EQ(field->toolTip(), "Bitte hier statt einem Komma einen Punkt eingeben");
    // The formula's signs.
    const QString formula = dialog.Label8->text() + dialog.Label1->text() + dialog.Label15->text() +
                            dialog.Label13->text() + dialog.Label14->text() + dialog.Label19->text() +
                            dialog.Label6->text() + dialog.Label20->text() + dialog.Label25->text() +
                            dialog.Label27->text();
    // The formula's signs are split over ten labels. Concatenated in this order, they must spell
    // out the formula's symbols.
    EXPECT_EQ(formula, QString::fromUtf8("Φ∫−∞√2πσ²−½μσ≈"));
}

// Where a label's vertically centred text sits on the line.
int Baseline(const QLabel* label) {
    const QFontMetrics metrics(label->font());
    // The text is centred vertically, so its top is the label's top plus half the spare height,
    // and the baseline lies one ascent below that. Example: y 100, height 30, font height 20,
    // ascent 16 gives 100 + 5 + 16 = 121.
    return label->y() + (label->height() - metrics.height()) / 2 + metrics.ascent();
}

TEST_F(NormalDialogTest, TheFormulaEndsOnTheLineOfItsExponential) {
    Open();
    Compute("1", "0", "1");
    // "dx", "≈" and the result on the baseline of "e", none of them lowered like an index.
    for (const QLabel* label : {dialog.Label7, dialog.Label27, dialog.Label3})
        EXPECT_EQ(Baseline(label), Baseline(dialog.Label4)) << label->text().toStdString();
    // "≈" as large as the "=" of "Φ(x) =", and left of the result.
    EXPECT_EQ(dialog.Label27->font().pixelSize(), dialog.Label9->font().pixelSize());
    // The left-to-right order must be dx, then ≈, then the result, with no overlap.
    EXPECT_LT(dialog.Label27->geometry().right(), dialog.Label3->x());
    EXPECT_LT(dialog.Label7->geometry().right(), dialog.Label27->x());
    // The square right after "2πσ".
    EXPECT_EQ(dialog.Label19->x(),
              dialog.Label14->x() + dialog.Label14->fontMetrics().horizontalAdvance(dialog.Label14->text()));
    // The result's text fits its label inside the dialog.
    EXPECT_LE(dialog.Label3->geometry().right(), dialog.width());
    // The check compares the result's text width with the label width, so long results are not
    // clipped.
    EXPECT_LE(dialog.Label3->fontMetrics().horizontalAdvance(dialog.Label3->text()), dialog.Label3->width());
}

TEST_F(NormalDialogTest, Computations) {
    Open();
    // The value of Simpson's rule at the node density, to 13 digits.
    const struct {
        const char *x, *mu, *sigma;
        int nodeDensity;
        double value;
    } cases[] = {
        {"0", "0", "1", 100, 0.5},
        {"1", "0", "1", 100, 0.8413447460954},
        {"1", "0", "1", 10000, 0.841344746068543},
        {"1.96", "0", "1", 100, 0.9750021048464},
        {"6", "0", "1", 64, 0.9999999990134120},
        {"0", "0", "-1", 100, 0.5},
        {"0", "1e10", "1", 100, 0},
        {"-300", "-300", "1", 100, 0.5},
        {".", "0", "1", 100, 0.5},
        {"4", "3", "2", 100, 0.6914624612757},
        // School values of σ at the default grid.
        {"0.5", "0", "0.5", 100, 0.8413447464988},
        {"1", "0.7", "0.3", 100, 0.8413447493891},
        // The coarsest grid taken, 4 nodes per σ: the fourth decimal holds.
        {"-0.3", "0", "0.4", 10, 0.2266150388650},
    };
    // Each case sets the slider before computing. After every computation the focus must be back
    // in x.
    for (const auto& c : cases) {
        dialog.TrackBar1->setValue(c.nodeDensity);
        Compute(c.x, c.mu, c.sigma);
        // The tolerance of 5e-14 checks the expected Simpson values to about 13 digits. The σ = −1
        // case gives 0.5 because only σ² enters, and "." alone is read as 0.
        EXPECT_NEAR(Shown(), c.value, 5e-14)
            << c.x << " " << c.mu << " " << c.sigma << " N=" << c.nodeDensity;
        EXPECT_TRUE(dialog.Edit1->hasFocus());
    }
    dialog.TrackBar1->setValue(100);
    Compute("0", "0", "1");
    EXPECT_EQ(dialog.Label3->text(), Local("0.5")); // 15 digits
    Compute("-1000", "0", "1");
    // Far in the left tail the value is shown as a plain "0", not in exponent form.
    EXPECT_EQ(dialog.Label3->text(), "0");
}

TEST_F(NormalDialogTest, BelowTheFormulaHowFarTheResultIsFromTheExactValue) {
    Open();
    Compute("1", "0", "1");
    // Exact Φ(1) ≈ 0.841344746068543. The difference from the shown 0.84134474609543 is about
    // 2.7·10⁻¹¹, which is the deviation expected next.
    EXPECT_EQ(dialog.Label3->text(), Local("0.84134474609543"));
    EXPECT_EQ(dialog.deviationLabel->text(), Local("Abweichung vom exakten Φ(x): 2.7·10⁻¹¹"));
    dialog.TrackBar1->setValue(10000);
    Compute("1", "0", "1");
    // At 10000 nodes the deviation drops to about 10⁻¹⁹, far below double precision, so it is
    // shown in the same superscript form.
    EXPECT_EQ(dialog.deviationLabel->text(), Local("Abweichung vom exakten Φ(x): 1.1·10⁻¹⁹"));
    // Below the formula, inside the dialog, and wide enough for its text.
    EXPECT_GT(dialog.deviationLabel->y(), dialog.Label15->geometry().bottom());
    EXPECT_LT(dialog.deviationLabel->geometry().bottom(), dialog.BitBtn1->y());
    EXPECT_LE(dialog.deviationLabel->geometry().right(), dialog.width());
    EXPECT_LE(dialog.deviationLabel->fontMetrics().horizontalAdvance(dialog.deviationLabel->text()),
              dialog.deviationLabel->width());
    // Gone with the result.
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    // Beenden clears the deviation together with the result.
    EXPECT_EQ(dialog.deviationLabel->text(), "");
}

TEST_F(NormalDialogTest, RejectedFieldsGiveNoComputation) {
    Open();
    // The rejected inputs are an empty x, a lone minus sign, a trailing minus in μ, a comma in σ
    // (reachable only through setText) and an empty σ.
    const char* rejected[][3] = {
        {"", "0", "1"}, {"-", "0", "1"}, {"0", "1-", "1"}, {"0", "0", "0,5"}, {"0", "0", ""},
    };
    for (const auto& fields : rejected) {
        Compute(fields[0], fields[1], fields[2]);
        EXPECT_EQ(dialog.Label3->text(), QString::fromUtf8("keine Berechnung möglich")) << fields[0];
        EXPECT_EQ(dialog.deviationLabel->text(), "") << fields[0];
        // A rejected input must leave the buttons enabled and the wait cursor gone.
        EXPECT_TRUE(ButtonsUsable());
    }
}

TEST_F(NormalDialogTest, AGridTooCoarseForSigmaSaysWhatItNeeds) {
    Open();
    const struct {
        const char* sigma;
        int nodeDensity;
        // For 10⁻⁶ the message writes σ in exponent form, "1E-6", before the separator is
        // localised.
        const char* shownSigma; // with the user's separator
        const char* rest;
    } cases[] = {
        {"0.3", 10, "0.3", " sind mindestens 14 Stützstellen nötig."},
        {"0.03", 100, "0.03", " sind mindestens 134 Stützstellen nötig."},
        {"0.000001", 10000, "1E-6",
         " reichen auch 10000 Stützstellen nicht; bitte x, μ und σ in einer kleineren Einheit angeben."},
    };
    for (const auto& c : cases) {
        dialog.TrackBar1->setValue(c.nodeDensity);
        Compute("0", "0", c.sigma);
        EXPECT_EQ(dialog.Label3->text(), QString::fromUtf8("keine Berechnung möglich")) << c.sigma;
        EXPECT_EQ(dialog.deviationLabel->text(),
                  QString::fromUtf8("Für σ = ") + Local(c.shownSigma) + QString::fromUtf8(c.rest))
            << c.sigma;
        EXPECT_TRUE(ButtonsUsable());
    }
}

TEST_F(NormalDialogTest, FaultsLeaveNoResultAndAUsableDialog) {
    Open();
    const struct {
        const char *x, *mu, *sigma;
        const char* message;
    } cases[] = {
        {"0", "0", "0", "Gleitkommadivision durch Null."},
        {"0", "-200", "0", "Ungültige Gleitkommaoperation."},
        {"0", "1e3000", "1", "Gleitkommaüberlauf."},
        // Pasted numbers beyond the extended range: refused before any arithmetic.
        {"1.96", "0", "1e5000", "Gleitkommaüberlauf: σ² liegt außerhalb des Zahlbereichs."},
        {"1.96", "0", "-1e5000", "Gleitkommaüberlauf: σ² liegt außerhalb des Zahlbereichs."},
        {"1e5000", "1e5000", "1", "Gleitkommaüberlauf: x liegt außerhalb des Zahlbereichs."},
        {"1e4932", "-1e4932", "1", "Gleitkommaüberlauf: x − μ liegt außerhalb des Zahlbereichs."},
    };
    for (const auto& c : cases) {
        Compute("1", "0", "1"); // a result that the next computation clears
        BoxSeen seen;
        bool usableDuringBox = false;
        // The handler runs while the message box is open. It records whether the dialog is usable
        // at that moment, describes the box, and closes it with OK so the computation can return.
        OnNextModal([&](QWidget* box) {
            usableDuringBox = ButtonsUsable();
            seen = Describe(box);
            ClickButton(box, "OK");
        });
        Compute(c.x, c.mu, c.sigma);
        EXPECT_EQ(seen.caption, "Stochalon");
        EXPECT_EQ(seen.text, QString::fromUtf8(c.message));
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_TRUE(usableDuringBox) << c.message;
        // A fault leaves neither a result nor a deviation, and the dialog stays open.
        EXPECT_EQ(dialog.Label3->text(), "") << c.message;
        EXPECT_EQ(dialog.deviationLabel->text(), "") << c.message;
        EXPECT_TRUE(ButtonsUsable());
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST_F(NormalDialogTest, FieldsTakeSignedDecimalsEachWithItsOwnPoint) {
    Open();
    dialog.Edit1->setText("1.5");
    dialog.Edit3->clear();
    // The filter drops letters and a second point from a field.
    QTest::keyClicks(dialog.Edit3, "-2a.5.x");
    EXPECT_EQ(dialog.Edit3->text(), "-2.5");
    dialog.Edit4->clear();
    // A comma is turned into a point, a later comma is dropped as a second point, and a trailing
    // minus is still accepted while typing.
    QTest::keyClicks(dialog.Edit4, "3,2,1-");
    EXPECT_EQ(dialog.Edit4->text(), "3.21-");
    QTest::keyClick(dialog.Edit4, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Edit4->text(), "3.21");
    dialog.Edit1->clear();
    // The filter keeps both minus signs and drops the e, so exponents cannot be typed.
    QTest::keyClicks(dialog.Edit1, "--1e5");
    EXPECT_EQ(dialog.Edit1->text(), "--15");
    dialog.Edit1->clear();
    // Typing stops at 21 characters.
    QTest::keyClicks(dialog.Edit1, "1234567890123456789012");
    EXPECT_EQ(dialog.Edit1->text().size(), 21);
}

TEST_F(NormalDialogTest, TrackBarSetsTheNodeDensityShownBesideIt) {
    Open();
    dialog.TrackBar1->setFocus();
    // Home and End reach the slider's range of 10 to 10000. Right and PageUp each move by one
    // node.
    QTest::keyClick(dialog.TrackBar1, Qt::Key_Home);
    EXPECT_EQ(dialog.Edit2->text(), "10");
    QTest::keyClick(dialog.TrackBar1, Qt::Key_Right);
    EXPECT_EQ(dialog.Edit2->text(), "11");
    QTest::keyClick(dialog.TrackBar1, Qt::Key_PageUp);
    EXPECT_EQ(dialog.Edit2->text(), "12");
    QTest::keyClick(dialog.TrackBar1, Qt::Key_End);
    EXPECT_EQ(dialog.Edit2->text(), "10000");
    EXPECT_EQ(dialog.TrackBar1->tickInterval(), 250);

    dialog.TrackBar1->setValue(128);
    Compute("1", "0", "1");
    // 128 nodes gives a value that differs in the eleventh digit from the 100-node result.
    EXPECT_NEAR(Shown(), 0.8413447460786, 5e-14);
}

TEST_F(NormalDialogTest, TabOrderSkipsTheDisabledField) {
    Open();
    // Edit2 is disabled, so Tab skips it on the round from x back to x.
    QWidget* expected[] = {dialog.BitBtn1, dialog.TrackBar1, dialog.BitBtn2,
                           dialog.Edit3,   dialog.Edit4,     dialog.Edit1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(NormalDialogTest, EnterComputesAndBeendenClearsAndCloses) {
    Open();
    dialog.Edit1->setText("1");
    // Return in x presses the default button and computes.
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    EXPECT_NEAR(Shown(), 0.8413447460954, 5e-14);
    // Escape does not close this dialog; only Beenden does, with result code 1, and it clears the
    // result.
    QTest::keyClick(dialog.Edit1, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 1);
    EXPECT_EQ(dialog.Label3->text(), "");
}

TEST_F(NormalDialogTest, TypingGoesOnInTheChosenFieldWhenTheDialogIsUncovered) {
    Open();
    dialog.Edit3->setFocus();
    dialog.Edit3->selectAll();
    // The keys go to whichever widget holds the focus, so the check sees where the focus really
    // is. Selecting all first makes "1.55" replace the old μ.
    QTest::keyClicks(QApplication::focusWidget(), "1.55");
    Uncover();
    QTest::keyClicks(QApplication::focusWidget(), "2");
    // After the expose, the focus is still in μ and the caret is still at the end of the text.
    EXPECT_EQ(dialog.Edit3->text(), "1.552");
    EXPECT_EQ(dialog.Edit1->text(), "0");
    // A new opening puts the focus into x again.
    QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
    // Open fails the test unless a new opening puts the focus back into x.
    Open();
}

TEST_F(NormalDialogTest, TheResultIsGreyFromTheFirstChangeOfAnInputUntilTheNextComputation) {
    Open();
    const std::function<void()> changes[] = {
        [this] { QTest::keyClick(dialog.Edit1, Qt::Key_5); },
        [this] { QTest::keyClick(dialog.Edit3, Qt::Key_Backspace); },
        [this] { QTest::keyClick(dialog.Edit4, Qt::Key_Minus); },
        [this] { QTest::keyClick(dialog.TrackBar1, Qt::Key_Right); },
    };
    // Each change is made after a fresh computation. The old texts must stay but turn grey, and
    // computing again must restore their normal colour.
    for (const auto& change : changes) {
        Compute("1", "0", "1");
        const QString result = dialog.Label3->text();
        EXPECT_FALSE(Grey(dialog.Label3));
        EXPECT_FALSE(Grey(dialog.deviationLabel));
        change();
        EXPECT_TRUE(Grey(dialog.Label3));
        EXPECT_TRUE(Grey(dialog.deviationLabel));
        EXPECT_EQ(dialog.Label3->text(), result);
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        EXPECT_FALSE(Grey(dialog.Label3));
        EXPECT_FALSE(Grey(dialog.deviationLabel));
    }
}

TEST_F(NormalDialogTest, TheResultsCanBeSelectedAndCopied) {
    Open();
    Compute("1", "0", "1");
    // SelectAndCopy is expected to return exactly the label's text, so both labels must be
    // selectable.
    EXPECT_EQ(SelectAndCopy(dialog.Label3), dialog.Label3->text());
    EXPECT_EQ(SelectAndCopy(dialog.deviationLabel), dialog.deviationLabel->text());
    // Enter still computes; Tab still goes from x to "&Beenden".
    dialog.Edit1->setText("0");
    // Even with the focus moved by the selection, Return still reaches the default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.Label3->text(), Local("0.5"));
    EXPECT_TRUE(dialog.Edit1->hasFocus());
    QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
    EXPECT_TRUE(dialog.BitBtn1->hasFocus());
}

TEST_F(NormalDialogTest, ClosingByTheFrameKeepsTheResultForTheNextOpening) {
    Open();
    Compute("0", "0", "1");
    // Closing by the frame keeps the result, unlike Beenden, which clears it before closing.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    Open();
    EXPECT_EQ(dialog.Label3->text(), Local("0.5"));
    EXPECT_EQ(dialog.Edit1->text(), "0");
}

// The dialog as the program wires it to the main window.
class NormalFromMainWindowTest : public MainFormTest {};

TEST_F(NormalFromMainWindowTest, F8OpensIt) {
    TForm2 form2(BinomialStartOf(*form), form.get());
    TForm3 form3(form->table.Options(), form.get());
    TForm4 form4(form.get());
    TForm5 form5(form.get());
    TForm6 form6(form.get());
    // Wires the five dialogs to the main window the way the program does.
    ConnectDialogs(*form, form2, form3, form4, form5, form6);
    bool opened = false;
    // The handler checks that the modal window that opened is form5, then presses Beenden so the
    // modal wait returns.
    OnNextModal([&](QWidget* modal) {
        opened = modal == &form5;
        QTest::mouseClick(form5.BitBtn1, Qt::LeftButton);
    });
    QTest::keyClick(form->SpinEdit1, Qt::Key_F8);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(form5.isVisible());
}

} // namespace
} // namespace stochalon::test
