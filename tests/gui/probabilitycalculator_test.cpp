// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The window "Wahrscheinlichkeitsrechner" opened with F12 from the real main window and
// driven by keys: it answers as the command "verteilung" does.

#include "app/commandline.h"
#include "app/dialogwiring.h"
#include "dialogs/probabilitycalculator.h"
#include "dialogs/probabilitychart.h"
#include "tests/gui/chartpixels.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/mainform_fixture.h"

#include <QAreaSeries>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTextBrowser>
#include <QValueAxis>

#include <sstream>
#include <string>
#include <vector>

namespace stochalon::test {
namespace {

class ProbabilityCalculatorTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        window = std::make_unique<ProbabilityCalculatorWindow>(form.get());
        ConnectProbabilityCalculator(*form, *window);
        QTest::keyClick(form->SpinEdit1, Qt::Key_F12);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        page = window->page;
    }

    // Picks the entry `index` of a choice with the arrow keys, as the user would.
    static void Choose(QComboBox* choice, int index) {
        choice->setFocus();
        QTest::keyClick(choice, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(choice, Qt::Key_Down);
        ASSERT_EQ(choice->currentIndex(), index);
    }

    // Replaces a field's text by typing: select all, delete, type.
    static void Type(const NotedField& input, const QString& text) {
        input.field->setFocus();
        QTest::keyClick(input.field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(input.field, Qt::Key_Delete);
        QTest::keyClicks(input.field, text);
    }

    // The working as the panel shows it, without the last line's end.
    QString Working() const { return page->workingPanel->view->toPlainText().trimmed(); }

    std::unique_ptr<ProbabilityCalculatorWindow> window;
    ProbabilityCalculatorPage* page = nullptr;
};

// The command's first line under the same separator.
std::string CommandAnswer(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    RunCommandLine(args, out, err, Application::Instance().DecimalSeparator());
    const std::string text = out.str();
    return text.substr(0, text.find('\n'));
}

TEST_F(ProbabilityCalculatorTest, F12OpensItBesideTheMainWindowWhichStaysUsable) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(form->isEnabled());
}

TEST_F(ProbabilityCalculatorTest, TypedQuestionsGetTheCommandsAnswer) {
    // Index into the distribution and question choices, the typed texts of the parameters and
    // of a, b, q (numbers written with "."), and the same call of the command.
    const struct {
        int distribution, question;
        std::vector<const char*> parameters;
        const char *a, *b, *q;
        std::vector<std::string> command;
    } cases[] = {
        {0, 1, {"100", "0.5"}, "", "41", "", {"verteilung", "binomial", "100", "0.5", "--bis", "41"}},
        {0, 5, {"100", "1/6"}, "", "", "0.5", {"verteilung", "binomial", "100", "1/6", "--quantil", "0.5"}},
        {1,
         0,
         {"49", "6", "6"},
         "3",
         "",
         "",
         {"verteilung", "hypergeometrisch", "49", "6", "6", "--gleich", "3"}},
        {2, 2, {"3"}, "2", "", "", {"verteilung", "poisson", "3", "--ab", "2"}},
        {3, 3, {"0.2"}, "2", "5", "", {"verteilung", "geometrisch", "0.2", "--von", "2", "--bis", "5"}},
        {4,
         4,
         {"100", "15"},
         "70",
         "130",
         "",
         {"verteilung", "normal", "100", "15", "--ausserhalb", "70", "130"}},
        {5, 5, {"0.5"}, "", "", "0.9", {"verteilung", "exponential", "0.5", "--quantil", "0.9"}},
        {6, 1, {"2", "6"}, "", "3.5", "", {"verteilung", "gleichverteilt", "2", "6", "--bis", "3.5"}},
        // μ or σ of the normal distribution from a given probability; the sought one's field
        // takes no typing.
        {4,
         6,
         {"", "15"},
         "",
         "130",
         "0.975",
         {"verteilung", "normal", "gesucht", "15", "--bis", "130", "--wahrscheinlichkeit", "0.975"}},
        {4,
         7,
         {"", "2"},
         "1.5",
         "",
         "0.2",
         {"verteilung", "normal", "gesucht", "2", "--ab", "1.5", "--wahrscheinlichkeit", "0.2"}},
        {4,
         8,
         {"0", ""},
         "",
         "1.5",
         "0.8",
         {"verteilung", "normal", "0", "gesucht", "--bis", "1.5", "--wahrscheinlichkeit", "0.8"}},
        {4,
         9,
         {"100", ""},
         "130",
         "",
         "0.025",
         {"verteilung", "normal", "100", "gesucht", "--ab", "130", "--wahrscheinlichkeit", "0.025"}},
        {4,
         10,
         {"100", ""},
         "90",
         "110",
         "0.5",
         {"verteilung", "normal", "100", "gesucht", "--von", "90", "--bis", "110", "--wahrscheinlichkeit",
          "0.5"}},
    };
    for (const auto& c : cases) {
        Choose(page->distributionChoice, c.distribution);
        Choose(page->questionChoice, c.question);
        for (std::size_t i = 0; i < c.parameters.size(); ++i)
            if (*c.parameters[i] != '\0')
                Type(page->parameters[c.distribution][i], Local(c.parameters[i]));
        for (const auto& [input, text] : {std::pair{&page->a, c.a}, {&page->b, c.b}, {&page->q, c.q}})
            if (*text != '\0')
                Type(*input, Local(text));
        std::vector<std::string> command = c.command;
        for (std::string& argument : command)
            argument = Local(argument.c_str()).toStdString();
        const QString expected = QString::fromStdString(CommandAnswer(command));
        EXPECT_EQ(page->answerResult->text(), expected) << ::testing::PrintToString(c.command);
        // A screen reader hears the meaning with the value.
        EXPECT_EQ(page->answerResult->accessibleName(), expected);
        EXPECT_TRUE(page->meanResult->accessibleName().startsWith(QStringLiteral("E(X) = ")));
        EXPECT_TRUE(page->sigmaResult->accessibleName().startsWith(QStringLiteral("σ = ")));
    }
}

TEST_F(ProbabilityCalculatorTest, AnUnusableFieldShowsItsNoteAndDashes) {
    Choose(page->distributionChoice, 0);
    Choose(page->questionChoice, 1);
    Type(page->b, QStringLiteral("41"));
    EXPECT_EQ(page->answerResult->accessibleName(), Local("P(X ≤ 41) = 0.0443130400570338"));
    const NotedField& p = page->parameters[0][1];
    Type(p, QStringLiteral("2"));
    EXPECT_EQ(p.note->text(), QStringLiteral("p muss kleiner als 1 sein"));
    for (QLabel* result : {page->answerResult, page->meanResult, page->sigmaResult})
        EXPECT_EQ(result->text(), QStringLiteral("–"));
    EXPECT_EQ(page->answerResult->accessibleName(), QStringLiteral("P(X ≤ b) = kein Ergebnis"));
    EXPECT_EQ(page->meanResult->accessibleName(), QStringLiteral("E(X) = kein Ergebnis"));
    EXPECT_FALSE(page->saveButton->isEnabled());
    // No trace of the areas: one without points would still draw its border down the left
    // edge of the plot.
    for (const QAreaSeries* area : {page->chart->all, page->chart->asked})
        EXPECT_EQ(AreaBorderPixels(*page->chart, *area), 0);
    Type(p, Local("0.5"));
    EXPECT_EQ(page->answerResult->text(), Local("P(X ≤ 41) = 0.0443130400570338"));
    for (const QAreaSeries* area : {page->chart->all, page->chart->asked})
        EXPECT_GT(AreaBorderPixels(*page->chart, *area), 0);
}

TEST_F(ProbabilityCalculatorTest, TheSoughtParameterOfTheNormalDistributionIsSolvedAndDrawn) {
    // The questions for μ or σ are offered for the normal distribution only.
    const int common = page->questionChoice->count();
    Choose(page->distributionChoice, 4);
    EXPECT_EQ(page->questionChoice->count(), common + 5);
    Choose(page->questionChoice, common + 4);
    const NotedField& mu = page->parameters[4][0];
    const NotedField& sigma = page->parameters[4][1];
    Type(mu, QStringLiteral("100"));
    Type(page->a, QStringLiteral("90"));
    Type(page->b, QStringLiteral("110"));
    Type(page->q, Local("0.5"));
    EXPECT_TRUE(mu.field->isEnabled());
    EXPECT_FALSE(sigma.field->isEnabled());
    EXPECT_EQ(sigma.note->text(), QStringLiteral("gesucht"));
    EXPECT_EQ(page->answerResult->text(), Local("σ = 14.826022185056"));
    EXPECT_EQ(page->sigmaResult->text(), Local("σ = 14.826022185056"));
    EXPECT_EQ(Working(), Local("P(90 ≤ X ≤ 110) = Φ(10/σ) − Φ(−10/σ) = 2 · Φ(10/σ) − 1 = 0.5\n"
                               "Φ(10/σ) = (1 + 0.5)/2 = 0.75\n10/σ ≈ 0.6745\nσ = 10/0.6745 ≈ 14.826"));
    // The chart shows the solved distribution over about μ ± 5σ.
    EXPECT_NEAR(page->chart->all->upperSeries()->points().back().x(), 100 + 5 * 14.826, 0.01);
    EXPECT_TRUE(page->saveButton->isEnabled());
    // μ outside [a; b] allows no σ: the answer is stale and the chart says why.
    Type(mu, QStringLiteral("120"));
    EXPECT_EQ(page->answerResult->accessibleName(), QStringLiteral("σ = kein Ergebnis"));
    EXPECT_EQ(page->chart->accessibleDescription(),
              QStringLiteral("Kein Diagramm: μ muss zwischen a und b liegen (a < μ < b)"));
    EXPECT_EQ(page->chart->chart()->title(),
              QStringLiteral("Kein Diagramm: μ muss zwischen a und b liegen (a &lt; μ &lt; b)"));
    // Back to the binomial distribution: the questions for μ or σ go, P(X ≤ b) is asked.
    Choose(page->distributionChoice, 0);
    EXPECT_EQ(page->questionChoice->count(), common);
    EXPECT_EQ(page->questionChoice->currentIndex(), 1);
    EXPECT_TRUE(page->answerResult->text().startsWith(QStringLiteral("P(X ≤ 110) = ")));
    Choose(page->distributionChoice, 4);
    EXPECT_TRUE(sigma.field->isEnabled());
}

TEST_F(ProbabilityCalculatorTest, TheNormalApproximationGivesEachDeviationAndTheLaplaceCondition) {
    Choose(page->distributionChoice, 0);
    Choose(page->questionChoice, 3);
    Type(page->parameters[0][0], QStringLiteral("100"));
    Type(page->parameters[0][1], Local("0.5"));
    Type(page->a, QStringLiteral("40"));
    Type(page->b, QStringLiteral("60"));
    page->approximationBox->setFocus();
    QTest::keyClick(page->approximationBox, Qt::Key_Space);
    ASSERT_TRUE(page->approximationBox->isChecked());
    EXPECT_EQ(page->approximationResult->text(),
              Local("exakt: P(40 ≤ X ≤ 60) = 0.9648\n"
                    "Normalverteilung mit Stetigkeitskorrektur: 0.9643 (Abweichung −0.0005286)\n"
                    "Normalverteilung ohne Stetigkeitskorrektur: 0.9545 (Abweichung −0.0103)\n"
                    "Poissonverteilung mit λ = n·p = 50: P(40 ≤ Y ≤ 60) = 0.8633 (Abweichung −0.1015)\n"
                    "σ = 5 > 3: die Näherung ist brauchbar"));
    // The formulas stand in the working, after the exact value's.
    EXPECT_TRUE(Working().startsWith(Local("P(40 ≤ X ≤ 60) = P(X ≤ 60) − P(X ≤ 39)")));
    EXPECT_TRUE(Working().contains(Local("z₂ = (60 + 0.5 − 50)/5 = 2.1\n")));
    EXPECT_TRUE(Working().contains(Local("P(40 ≤ X ≤ 60) ≈ Φ(z₂) − Φ(z₁) = Φ(2) − Φ(−2) ≈ 0.9772 − 0.0228")));
    EXPECT_TRUE(page->chart->normalLine->isVisible());
    // The Poisson distribution is approximated by the normal one only.
    Choose(page->distributionChoice, 2);
    Type(page->parameters[2][0], QStringLiteral("50"));
    EXPECT_TRUE(page->approximationResult->text().startsWith(Local("exakt: P(40 ≤ X ≤ 60) = 0.8633\n")));
    EXPECT_FALSE(page->approximationResult->text().contains(QStringLiteral("Poissonverteilung")));
    EXPECT_TRUE(
        page->approximationResult->text().endsWith(Local("σ = 7.07 > 3: die Näherung ist brauchbar")));
    // Without the approximation the working is the exact value's alone.
    page->approximationBox->setFocus();
    QTest::keyClick(page->approximationBox, Qt::Key_Space);
    EXPECT_TRUE(Working().startsWith(Local("P(40 ≤ X ≤ 60) = P(X ≤ 60) − P(X ≤ 39) ≈ 0.")));
    EXPECT_FALSE(Working().contains(QStringLiteral("Näherung")));
}

TEST_F(ProbabilityCalculatorTest, TheWorkingFollowsTheTypingAndGoesStaleWithTheResults) {
    Choose(page->distributionChoice, 4);
    Choose(page->questionChoice, 1);
    Type(page->parameters[4][0], QStringLiteral("100"));
    Type(page->parameters[4][1], QStringLiteral("15"));
    Type(page->b, QStringLiteral("130"));
    EXPECT_EQ(Working(), Local("z = (130 − 100)/15 = 2\nP(X ≤ 130) = Φ(2) ≈ 0.9772"));
    Type(page->parameters[4][1], QStringLiteral("10"));
    EXPECT_EQ(Working(), Local("z = (130 − 100)/10 = 3\nP(X ≤ 130) = Φ(3) ≈ 0.9987"));
    // Never the working of inputs that changed: while σ cannot be used, "–".
    Type(page->parameters[4][1], QStringLiteral("0"));
    EXPECT_EQ(Working(), QStringLiteral("–"));
    EXPECT_FALSE(page->workingPanel->copyButton->isEnabled());
    Type(page->parameters[4][1], QStringLiteral("15"));
    Choose(page->questionChoice, 5);
    Type(page->q, Local("0.95"));
    EXPECT_EQ(Working(), Local("Φ(z) = 0.95 ⇒ z ≈ 1.6449\nx = μ + z · σ = 100 + 1.6449 · 15 ≈ 124.6728"));
    QTest::mouseClick(page->workingPanel->fullBox, Qt::LeftButton);
    EXPECT_EQ(Working(), Local("Φ(z) = 0.95 ⇒ z ≈ 1.64485362695147\n"
                               "x = μ + z · σ = 100 + 1.64485362695147 · 15 ≈ 124.672804404272"));
}

TEST_F(ProbabilityCalculatorTest, TheWorkingRoundsToTheDecimalsOfOptionen) {
    window->close();
    form->table.Decimals = 6;
    QTest::keyClick(form->SpinEdit1, Qt::Key_F12);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Choose(page->distributionChoice, 0);
    Choose(page->questionChoice, 1);
    Type(page->parameters[0][0], QStringLiteral("100"));
    Type(page->parameters[0][1], Local("0.5"));
    Type(page->b, QStringLiteral("41"));
    EXPECT_EQ(Working(), Local("P(X ≤ 41) = F(100; 0.5; 41) ≈ 0.044313"));
}

TEST_F(ProbabilityCalculatorTest, AVeryWideSupportIsDrawnWithFewPointsAndTicks) {
    // From a chart of a few k to one of about 60000: neither every k nor a tick every few k.
    Choose(page->distributionChoice, 3);
    Choose(page->questionChoice, 3);
    Type(page->parameters[3][0], Local("0.0001"));
    EXPECT_LE(page->chart->all->upperSeries()->count(), 2001);
    EXPECT_GE(page->chart->xAxis->tickInterval(), 1000);
    EXPECT_TRUE(page->answerResult->text().startsWith(QStringLiteral("P(40 ≤ X ≤ 60) = ")));
}

TEST_F(ProbabilityCalculatorTest, EscClosesIt) {
    QTest::keyClick(page->distributionChoice, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
} // namespace stochalon::test
