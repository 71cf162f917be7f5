// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartexport.h"
#include "dialogs/hypothesistestchart.h"
#include "dialogs/hypothesistestpage.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "dialogs/sharedinputs.h"
#include "platform/application.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/modal.h"

#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

class HypothesisTestPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fixed size and a shown page give the radio buttons, the check box and the chart real
        // geometry, which the mouse clicks and the clipboard image size below rely on.
        page.resize(1020, 560);
        page.show();
        // Every test starts from n = 100 and p₀ = 0.5, which the page takes from the shared
        // inputs; the region texts expected below are for these values.
        shared.Set(QStringLiteral("100"), QStringLiteral("0.5"));
    }
    // Runs after every test, pass or fail, and cancels the modal actions a test may have armed.
    void TearDown() override { CancelModalActions(); }

    // Replaces a field's text by typing: select all, delete, type.
    void Type(QLineEdit* field, const char* text) {
        // The focus must be on the field first, or the key events below go to another widget.
        field->setFocus();
        // Ctrl+A and Delete empty the field, so the typed text replaces the old one instead of
        // joining it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        // Typing goes through the field's key filters, unlike setText; that is how a typed "0,4"
        // ends up as "0.4".
        QTest::keyClicks(field, QString::fromUtf8(text));
    }
    void Choose(QRadioButton* side) {
        // The click lands 6 pixels from the left edge, on the button's indicator, so it does not
        // depend on the label's width.
        QTest::mouseClick(side, Qt::LeftButton, {}, QPoint(6, side->height() / 2));
    }

    // The results from the regions to the power, "–" where one is stale.
    QStringList Results() const {
        // The order matches the expected lists in the tests: rejection region, acceptance region,
        // error of the first kind, error of the second kind, power.
        return {page.rejectionResult->text(), page.acceptanceResult->text(), page.firstKindResult->text(),
                page.secondKindResult->text(), page.powerResult->text()};
    }
    // Both must hold: a label that shows "–" but is still enabled does not count as stale.
    static bool Stale(const QLabel* result) { return result->text() == "–" && !result->isEnabled(); }

    // Declared before the page, because members are built in declaration order and the page takes
    // these inputs by reference when it is built.
    SharedBinomialInputs shared;
    HypothesisTestPage page{shared};
};

TEST_F(HypothesisTestPageTest, EachSideWithAndWithoutP1) {
    // Local writes the expected number with the user's decimal separator, so the test passes under
    // any regional settings.
    EXPECT_EQ(page.alpha.field->text(), Local("0.05"));
    EXPECT_TRUE(page.twoSided->isChecked());
    // With p₀ = 0.5 both tails have the same size, so the first-kind error 0.0352 is 2 × 0.0176,
    // just under α = 0.05.
    EXPECT_EQ(Results(), (QStringList{"{0, …, 39} ∪ {61, …, 100}", "{40, …, 60}", Local("0.0352002002177048"),
                                      "–", "–"}));
    // Without p₁ there is nothing to show for it.
    EXPECT_TRUE(Stale(page.secondKindResult));
    EXPECT_TRUE(Stale(page.powerResult));
    EXPECT_EQ(page.p1.note->text(), "(0 ≤ p₁ ≤ 1; leer: ohne)");

    // Typing goes through Type, so the field's filter sees the comma.
    Type(page.p1.field, "0,4"); // the comma becomes a point
    EXPECT_EQ(page.p1.field->text(), "0.4");
    // The two numbers add up to 1: 0.537906617651606 + 0.462093382348394 = 1.
    EXPECT_EQ(page.secondKindResult->text(), Local("0.537906617651606"));
    EXPECT_EQ(page.powerResult->text(), Local("0.462093382348394"));
    EXPECT_TRUE(page.powerResult->isEnabled());

    // All of α now goes to one side, so the left bound moves from 39 up to 41 and the first-kind
    // error grows to 0.0443.
    Choose(page.leftSided);
    EXPECT_EQ(Results(), (QStringList{"{0, …, 41}", "{42, …, 100}", Local("0.0443130400570338"),
                                      Local("0.377467323877828"), Local("0.622532676122172")}));
    // At p₀ = 0.5 the right-sided test mirrors the left-sided one: {59, …, 100} is the mirror
    // image of {0, …, 41}, and the first-kind error is the same.
    Choose(page.rightSided);
    Type(page.p1.field, "0.65");
    EXPECT_EQ(Results(), (QStringList{"{59, …, 100}", "{0, …, 58}", Local("0.0443130400570338"),
                                      Local("0.0876780984832942"), Local("0.912321901516706")}));
    // A p₁ on the side H₁ does not name is remarked on and computed all the same.
    Type(page.p1.field, "0.4");
    EXPECT_EQ(page.p1.note->text(), "p₁ ≤ p₀: nicht in H₁ (p > p₀)");
    // p₁ = 0.4 lies on the side that is accepted, so almost all of its probability falls in {0, …,
    // 58}.
    EXPECT_EQ(page.secondKindResult->text(), Local("0.999903917924738"));

    // α/2 leaves no room on either side.
    Type(page.n.field, "10");
    Type(page.alpha.field, "0.001");
    Choose(page.twoSided);
    // For n = 10, P(X = 0) = P(X = 10) = 1/1024 ≈ 0.00098, which is more than α/2 = 0.0005. No
    // value is rejected, so the first-kind error is 0, the second-kind error is 1 and the power is
    // 0.
    EXPECT_EQ(Results(), (QStringList{"leer", "{0, …, 10}", "0", "1", "0"}));
}

TEST_F(HypothesisTestPageTest, AnUnusableFieldNamesItsFaultAndGreysWhatDependsOnIt) {
    // A valid p₁ first makes the results show, so the check below sees them turn stale.
    Type(page.p1.field, "0.6");
    Type(page.p1.field, "1.5");
    EXPECT_EQ(page.p1.note->text(), "p₁ darf höchstens 1 sein");
    // The test itself does not depend on p₁.
    EXPECT_EQ(page.rejectionResult->text(), "{0, …, 39} ∪ {61, …, 100}");
    EXPECT_TRUE(page.firstKindResult->isEnabled());
    EXPECT_TRUE(Stale(page.secondKindResult));
    EXPECT_TRUE(Stale(page.powerResult));
    EXPECT_FALSE(page.chart->secondKindPoint->isVisible());
    Type(page.p1.field, "0.6");
    EXPECT_FALSE(Stale(page.powerResult));

    // Each case puts one field into a faulty state and names the message its note must show.
    const struct {
        QLineEdit* field;
        const char* text;
        QLabel* note;
        const char* problem;
    } cases[] = {
        {page.n.field, "", page.n.note, "n fehlt"},
        {page.n.field, "16001", page.n.note, "n darf höchstens 16000 sein"},
        {page.n.field, "0", page.n.note, "n muss mindestens 1 sein"},
        {page.p0.field, "1.", page.p0.note, "p₀ muss kleiner als 1 sein"},
        {page.p0.field, ".", page.p0.note, "p₀ muss größer als 0 sein"},
        {page.alpha.field, "", page.alpha.note, "α fehlt"},
    };
    // Each case restores its field before the next one starts, so only one field is faulty at a
    // time.
    for (const auto& c : cases) {
        // The good text is saved so that typing it back can bring the results back.
        const QString before = c.field->text();
        Type(c.field, c.text);
        EXPECT_EQ(c.note->text(), c.problem);
        // A fault in n, p₀ or α leaves nothing to compute, so all five results turn stale and not
        // only the ones that depend on p₁.
        for (const QLabel* result : {page.rejectionResult, page.acceptanceResult, page.firstKindResult,
                                     page.secondKindResult, page.powerResult})
            EXPECT_TRUE(Stale(result)) << c.problem;
        EXPECT_FALSE(page.chart->curveLine->isVisible()) << c.problem;
        EXPECT_EQ(page.chart->chart()->title(), "–");
        // Typing the old text back must bring the results and the curve back; this shows the stale
        // state ends without any other action.
        Type(c.field, before.toUtf8().constData());
        EXPECT_FALSE(Stale(page.powerResult)) << c.problem;
        EXPECT_TRUE(page.chart->curveLine->isVisible()) << c.problem;
    }
    EXPECT_EQ(page.n.note->text(), "(1 ≤ n ≤ 16000)");
    // A pasted text that is no number.
    page.p0.field->setText(QStringLiteral("1/0"));
    EXPECT_EQ(page.p0.note->text(), "Der Nenner von p₀ darf nicht 0 sein");
}

TEST_F(HypothesisTestPageTest, TheChartShowsTheCurveP0P1AndBothErrors) {
    Type(page.p1.field, "0.6");
    HypothesisTestChart& chart = *page.chart;
    // Looks up the curve's point at exactly p. This works only because the curve has sample points
    // at exactly p₀ and p₁. A missing point fails the test and returns −1.
    const auto yAt = [&](double p) {
        for (const QPointF& point : chart.curveLine->points())
            if (point.x() == p)
                return point.y();
        ADD_FAILURE() << "no point at " << p;
        return -1.0;
    };
    EXPECT_GE(chart.curveLine->count(), 400);
    EXPECT_EQ(chart.pAxis->min(), 0);
    EXPECT_EQ(chart.pAxis->max(), 1);
    // The chart starts with the operating characteristic, whose value at p₀ is 1 minus the
    // first-kind error: 1 − 0.0352 = 0.9648.
    EXPECT_DOUBLE_EQ(yAt(0.5), 1 - 0.035200200217704816);
    // At p₁ the operating characteristic equals the second-kind error.
    EXPECT_DOUBLE_EQ(yAt(0.6), 0.53790661765160635);
    EXPECT_EQ(chart.probabilityAxis->titleText(), "β(p)");
    EXPECT_EQ(chart.p0Line->at(0).x(), 0.5);
    EXPECT_EQ(chart.p1Line->at(0).x(), 0.6);
    // The points lie on the curve shown, named by what they mean there.
    EXPECT_DOUBLE_EQ(chart.firstKindPoint->at(0).y(), yAt(0.5));
    EXPECT_DOUBLE_EQ(chart.secondKindPoint->at(0).y(), yAt(0.6));
    // The legend rounds to four places: 0.96479979… shows as 0.9648.
    EXPECT_EQ(chart.firstKindPoint->name(), "β(p₀) = 1 − Fehler 1. Art = " + Local("0.9648"));
    EXPECT_EQ(chart.secondKindPoint->name(), "β(p₁) = Fehler 2. Art = " + Local("0.5379"));
    EXPECT_EQ(chart.p1Line->name(), Local("p₁ = 0.6"));
    EXPECT_EQ(chart.chart()->locale().decimalPoint(),
              QChar::fromLatin1(Application::Instance().DecimalSeparator()));

    // The combo box index is the enum value, so the box's items must stay in the enum's order.
    page.curveChoice->setCurrentIndex(static_cast<int>(HypothesisTestChart::Curve::Power));
    EXPECT_EQ(chart.probabilityAxis->titleText(), "1 − β(p)");
    // The power curve is 1 minus the operating characteristic, so the values at p₀ and p₁ swap
    // into their complements.
    EXPECT_DOUBLE_EQ(yAt(0.5), 0.035200200217704816);
    EXPECT_DOUBLE_EQ(yAt(0.6), 0.46209338234839365);
    EXPECT_DOUBLE_EQ(chart.firstKindPoint->at(0).y(), yAt(0.5));
    EXPECT_DOUBLE_EQ(chart.secondKindPoint->at(0).y(), yAt(0.6));
    EXPECT_EQ(chart.firstKindPoint->name(), "1 − β(p₀) = Fehler 1. Art = " + Local("0.0352"));
    EXPECT_EQ(chart.secondKindPoint->name(), "1 − β(p₁) = Güte = " + Local("0.4621"));
    // A point at the power 1 lies inside the plot, not on its edge.
    Type(page.p1.field, "1");
    // p₁ = 1 gives a power of exactly 1. The axis reaches past 0 and past 1, so the point is drawn
    // inside the plot and not cut off at its edge.
    EXPECT_EQ(chart.secondKindPoint->at(0).y(), 1.0);
    EXPECT_GT(chart.probabilityAxis->max(), 1.0);
    EXPECT_LT(chart.probabilityAxis->min(), 0.0);
    Type(page.p1.field, "0.6");

    // At n = 1000 the curve falls within a few hundredths of p₀ = 0,5 on either side.
    Type(page.n.field, "1000");
    // The click lands on the check box indicator, 5 pixels in from the left edge.
    QTest::mouseClick(page.aroundP0Box, Qt::LeftButton, {}, QPoint(5, page.aroundP0Box->height() / 2));
    EXPECT_GT(chart.pAxis->min(), 0.39);
    EXPECT_LT(chart.pAxis->max(), 0.61);
    // In the narrow range the labels get two decimals so that neighbouring ticks can be told
    // apart.
    EXPECT_EQ(chart.pAxis->labelFormat(), "%.2f");

    // Without p₁ neither its line nor its point.
    Type(page.p1.field, "");
    EXPECT_FALSE(chart.p1Line->isVisible());
    EXPECT_FALSE(chart.secondKindPoint->isVisible());
}

TEST_F(HypothesisTestPageTest, TheChartIsSavedAndCopied) {
    // The directory and the SVG file in it are removed when the test ends.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The proposed name follows the curve shown.
    for (const auto& [curve, name] :
         {std::pair{HypothesisTestChart::Curve::Power, QStringLiteral("guetefunktion.png")},
          std::pair{HypothesisTestChart::Curve::OperatingCharacteristic,
                    QStringLiteral("operationscharakteristik.png")}}) {
        // The curve is set before the dialog opens, because the proposed file name is taken from
        // the curve shown at that moment.
        page.curveChoice->setCurrentIndex(static_cast<int>(curve));
        QString proposed;
        // The action is armed before the click, because the click returns only after the modal
        // file dialog has closed.
        OnNextModal([&proposed](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_TRUE(dialog);
            // value(0) gives an empty string if nothing is selected, and the check below then
            // fails instead of crashing.
            proposed = dialog->selectedFiles().value(0);
            // Rejecting the dialog means nothing is written for these two checks.
            static_cast<QDialog*>(dialog)->reject();
        });
        QTest::mouseClick(page.saveButton, Qt::LeftButton);
        // The check matches only the file name after the last '/', not the folder the dialog
        // proposes.
        EXPECT_TRUE(proposed.endsWith(QLatin1Char('/') + name)) << proposed.toStdString();
    }
    // The loop ended on the operating characteristic, so this file's title names that curve.
    const QString svg = dir.filePath(QStringLiteral("oc.svg"));
    OnNextModal([svg](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_TRUE(dialog);
        dialog->selectFile(svg);
        static_cast<QDialog*>(dialog)->accept();
    });
    QTest::mouseClick(page.saveButton, Qt::LeftButton);
    QFile file(svg);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    EXPECT_TRUE(content.contains("<svg"));
    // The title's two lines are markup on screen; the file's title is plain text.
    const QString title = "<title>Operationscharakteristik für n = 100, p₀ = " + Local("0.5") +
                          " Ablehnungsbereich: {0, …, 39} ∪ {61, …, 100}</title>";
    // The two lines of the on-screen title are joined with a space in the file's plain-text title.
    EXPECT_TRUE(content.contains(title.toUtf8()));

    // Clearing first means an image already on the clipboard cannot pass the check.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(page.copyButton, Qt::LeftButton);
    // The copied image is the chart widget scaled by kChartImageScale in both directions.
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), page.chart->size() * kChartImageScale);
}

// The page in the F11 window: a tab of its own on the window's n and p.
TEST(HypothesisTestInTheWindow, SharesNAndPWithTheRangesPage) {
    BinomialRangeWindow window([] { return BinomialStart{100, 0.50L, 1}; }); // n = 100, p = 0,5
    // Waits until the window is open and the range page's n field has the focus.
    ASSERT_TRUE(OpenUntilFocused(window, window.rangePage->n.field));
    HypothesisTestPage& page = *window.testPage;
    EXPECT_EQ(window.pages->tabText(window.pages->indexOf(&page)), "&Hypothesentest");
    // The test page has not been shown yet, but it already holds the window's n and p.
    EXPECT_EQ(page.n.field->text(), "100");
    EXPECT_EQ(page.p0.field->text(), Local("0.5"));
    EXPECT_EQ(page.rejectionResult->text(), "{0, …, 39} ∪ {61, …, 100}");

    window.pages->setCurrentWidget(&page);
    page.n.field->setFocus();
    // Ctrl+A selects "100"; the typed "10" replaces the selection.
    QTest::keyClick(page.n.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(page.n.field, QStringLiteral("10"));
    // The value typed on the test page reaches the range page at once.
    EXPECT_EQ(window.rangePage->n.field->text(), "10");
    // For n = 10 and p₀ = 0.5, P(X ≤ 1) = 11/1024 ≈ 0.011 ≤ 0.025, but P(X ≤ 2) = 56/1024 ≈ 0.055.
    // So each tail holds two values.
    EXPECT_EQ(page.rejectionResult->text(), "{0, 1} ∪ {9, 10}");
    // setText is enough here: a change made in code on the range page also reaches the test page.
    window.rangePage->p.field->setText(QStringLiteral("0.3"));
    EXPECT_EQ(page.p0.field->text(), "0.3");
    // Upwards, P(X ≥ 7) ≈ 0.0106 ≤ 0.025 but P(X ≥ 6) ≈ 0.047, so 7 to 10 are rejected.
    EXPECT_EQ(page.acceptanceResult->text(), "{0, …, 6}"); // P(X = 0) = 0,028 > α/2

    // Opening again takes the main window's values on every page and computes.
    window.Opening();
    // Opening puts the focus back on the test page's n field and resets n to the start value of
    // 100.
    EXPECT_TRUE(page.n.field->hasFocus());
    EXPECT_EQ(page.n.field->text(), "100");
    EXPECT_EQ(page.rejectionResult->text(), "{0, …, 39} ∪ {61, …, 100}");
    // Closes the window the test opened.
    window.done(1);
}

} // namespace
} // namespace stochalon::test
