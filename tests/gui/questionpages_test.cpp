// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The pages of the school questions, each on its own, driven by typing and clicking.

#include "dialogs/binomialchart.h"
#include "dialogs/confidenceintervalpage.h"
#include "dialogs/minimumtrialspage.h"
#include "dialogs/quantilepage.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"
#include "dialogs/sigmaintervalpage.h"
#include "dialogs/trialschart.h"
#include "tests/gui/localnumber.h"
#include "tests/gui/modal.h"

#include <QAreaSeries>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace stochalon::test {
namespace {

// Replaces a field's text by typing: select all, delete, type.
void Type(const NotedField& input, const char* text) {
    input.field->setFocus();
    QTest::keyClick(input.field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input.field, Qt::Key_Delete);
    QTest::keyClicks(input.field, QString::fromUtf8(text));
}

// The answer's lines as the page shows them; the numbers written with ".".
QStringList Lines(const QuestionPage& page) {
    QStringList lines;
    for (const QLabel* label : page.answer)
        if (!label->text().isEmpty())
            lines << label->text();
    return lines;
}

QStringList LocalLines(std::initializer_list<const char*> lines) {
    QStringList local;
    for (const char* line : lines)
        local << Local(line);
    return local;
}

// The answer is stale: one dash, drawn disabled.
::testing::AssertionResult Stale(const QuestionPage& page) {
    if (Lines(page) == QStringList{QStringLiteral("–")} && !page.answer.front()->isEnabled())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Lines(page).join(u'|').toStdString();
}

template <typename Page> class QuestionPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    Page page;
};

using MinimumTrialsPageTest = QuestionPageTest<MinimumTrialsPage>;
using QuantilePageTest = QuestionPageTest<QuantilePage>;
using SigmaIntervalPageTest = QuestionPageTest<SigmaIntervalPage>;
using ConfidenceIntervalPageTest = QuestionPageTest<ConfidenceIntervalPage>;

TEST_F(MinimumTrialsPageTest, FindsTheSmallestAndTheLargestN) {
    Type(page.p, "0,16666666666666667"); // the comma becomes a point
    EXPECT_EQ(page.p.field->text(), "0.16666666666666667");
    EXPECT_EQ(Lines(page), LocalLines({"n = 13", "P(X ≥ 1) = 0.906536121012821 für n = 13",
                                       "P(X ≥ 1) = 0.887843345215385 für n = 12"}));
    const QString atLeastQuestion = page.heading->text();
    QTest::mouseClick(page.atMostChoice, Qt::LeftButton, {}, QPoint(8, page.atMostChoice->height() / 2));
    ASSERT_TRUE(page.atMostChoice->isChecked());
    // Each mode asks its own question.
    EXPECT_TRUE(atLeastQuestion.contains("mindestens k-mal")) << atLeastQuestion.toStdString();
    EXPECT_TRUE(page.heading->text().contains("höchstens k-mal")) << page.heading->text().toStdString();
    Type(page.k, "0");
    Type(page.beta, "0.5");
    EXPECT_EQ(Lines(page), LocalLines({"n = 3", "P(X ≤ 0) = 0.578703703703704 für n = 3",
                                       "P(X ≤ 0) = 0.482253086419753 für n = 4"}));
    EXPECT_EQ(page.k.note->text(), "(0 ≤ k ≤ 10000000)");
}

// A fraction typed key by key: the "/" reaches the field, the page computes with 1/6.
TEST_F(MinimumTrialsPageTest, TakesAFractionAndDecidesTiesExactly) {
    Type(page.p, "1/6");
    EXPECT_EQ(page.p.field->text(), "1/6");
    EXPECT_EQ(Lines(page), LocalLines({"n = 13", "P(X ≥ 1) = 0.906536121012821 für n = 13",
                                       "P(X ≥ 1) = 0.887843345215385 für n = 12"}));
    Type(page.p, "1//6,6"); // one slash, and no point in a fraction
    EXPECT_EQ(page.p.field->text(), "1/66");
    // P(X ≤ 0) = 0,7² equals β: n = 2 counts.
    QTest::mouseClick(page.atMostChoice, Qt::LeftButton, {}, QPoint(8, page.atMostChoice->height() / 2));
    Type(page.p, "0,3");
    Type(page.k, "0");
    Type(page.beta, "0,49");
    EXPECT_EQ(Lines(page), LocalLines({"n = 2", "P(X ≤ 0) = 0.49 für n = 2", "P(X ≤ 0) = 0.343 für n = 3"}));
}

TEST_F(MinimumTrialsPageTest, TheChartMarksTheAnswerOnTheCurve) {
    Type(page.p, "0.16666666666666667");
    // n = 13: the curve from n = 0 past 26 to the axis' round end at 40, a point for each n.
    const QList<QPointF> curve = page.chart->curve->points();
    ASSERT_EQ(curve.size(), 41);
    EXPECT_EQ(page.chart->curve->name(), "P(X ≥ 1)");
    EXPECT_EQ(curve.front(), QPointF(0, 0));
    EXPECT_NEAR(curve[13].y(), 0.906536121012821, 1e-15);
    EXPECT_EQ(page.chart->answerPoint->points(), QList<QPointF>{curve[13]});
    EXPECT_EQ(page.chart->answerPoint->name(), "n = 13");
    EXPECT_EQ(page.chart->levelLine->points().front().y(), 0.9);
    // The answer's point lies inside the plot, not on its edge.
    EXPECT_GT(page.chart->probabilityAxis->max(), 1.0);
    EXPECT_EQ(page.chart->levelLine->name(), "Mindestwahrscheinlichkeit = " + Local("0.9"));
    // Without usable inputs the chart keeps its place, empty and dimmed, and is not saved.
    Type(page.beta, "2");
    EXPECT_EQ(page.beta.note->text(), "Mindestwahrscheinlichkeit darf höchstens 1 sein");
    EXPECT_TRUE(page.chart->isVisible());
    EXPECT_TRUE(page.chart->IsUnusable());
    EXPECT_EQ(page.chart->curve->count(), 0);
    EXPECT_FALSE(page.saveButton->isEnabled());
    EXPECT_FALSE(page.copyButton->isEnabled());
    Type(page.beta, "1"); // no n at all: the curve without a mark
    EXPECT_FALSE(page.chart->IsUnusable());
    EXPECT_TRUE(page.saveButton->isEnabled());
    EXPECT_FALSE(page.chart->answerPoint->isVisible());
}

// The chart shows the answer on the stretch of the curve that crosses the level, from 0
// where that stretch starts near it, around the answer where it is a small part of the way
// from 0 (a large k).
TEST_F(MinimumTrialsPageTest, TheChartShowsTheAnswerWhereTheCurveCrossesTheLevel) {
    const struct {
        bool atMost;
        const char *p, *k, *level;
        bool fromZero;
    } cases[] = {
        {false, "1/6", "1", "0.9", true},        {false, "0.5", "10000", "0.9", false},
        {false, "0.5", "10000", "0.999", false}, {true, "0.01", "3", "0.99", true},
        {true, "0.3", "5000", "0.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.p) + " " + c.k + " " + c.level);
        QRadioButton* mode = c.atMost ? page.atMostChoice : page.atLeastChoice;
        QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(8, mode->height() / 2));
        Type(page.p, c.p);
        Type(page.k, c.k);
        Type(page.beta, c.level);
        const TrialsChart& chart = *page.chart;
        ASSERT_EQ(chart.answerPoint->count(), 1);
        const double n = chart.answerPoint->at(0).x();
        EXPECT_EQ(chart.trialsAxis->min() == 0, c.fromZero) << chart.trialsAxis->min();
        EXPECT_LT(chart.trialsAxis->min(), n);
        EXPECT_GT(chart.trialsAxis->max(), n);
        // The curve is on one side of the level at the chart's left end and on the other at
        // its right end.
        const QList<QPointF> curve = chart.curve->points();
        const double level = chart.levelLine->at(0).y();
        EXPECT_EQ(curve.front().y() < level, !c.atMost) << curve.front().y();
        EXPECT_EQ(curve.back().y() < level, c.atMost) << curve.back().y();
        EXPECT_EQ(curve.front().x(), std::max(chart.trialsAxis->min(), 0.0));
    }
}

TEST_F(MinimumTrialsPageTest, SaysSoWhenNoNExistsAndNamesUnusableFields) {
    Type(page.beta, "1");
    EXPECT_EQ(Lines(page),
              QStringList{"Kein n erfüllt P(X ≥ 1) ≥ 1: für jedes n bleibt P(X ≥ 1) kleiner als 1."});
    Type(page.k, "0");
    EXPECT_EQ(page.k.note->text(), "k muss mindestens 1 sein");
    EXPECT_TRUE(Stale(page));
    Type(page.k, "");
    EXPECT_EQ(page.k.note->text(), "k fehlt");
    Type(page.k, "2");
    Type(page.p, "1.");
    EXPECT_EQ(page.p.note->text(), "p muss kleiner als 1 sein");
    EXPECT_EQ(page.k.note->text(), "(1 ≤ k ≤ 10000000)");
    EXPECT_TRUE(Stale(page));
}

// q = 1: F(99) rounds to 1 but is not 1, and must not read as 1 under "F(k) ≥ q".
TEST_F(QuantilePageTest, AtCertaintyTheNeighboursAreNotWrittenAsOne) {
    Type(page.n, "100");
    Type(page.p, "1/2");
    Type(page.q, "1");
    EXPECT_EQ(Lines(page),
              LocalLines({"k = 100 (kleinstes k mit F(k) ≥ q)", "F(100) = 1",
                          "F(99) = 1 − 7.88860905221012E-31", "k = 0 (größtes k mit P(X ≥ k) ≥ q)",
                          "P(X ≥ 0) = 1", "P(X ≥ 1) = 1 − 7.88860905221012E-31"}));
}

TEST_F(QuantilePageTest, BothQuantilesFollowTheTyping) {
    Type(page.p, "0.3");
    Type(page.q, "0.5");
    EXPECT_EQ(Lines(page), LocalLines({"k = 30 (kleinstes k mit F(k) ≥ q)", "F(30) = 0.54912360076879",
                                       "F(29) = 0.462339736015362", "k = 30 (größtes k mit P(X ≥ k) ≥ q)",
                                       "P(X ≥ 30) = 0.537660263984638", "P(X ≥ 31) = 0.45087639923121"}));
    Type(page.n, "16001");
    EXPECT_EQ(page.n.note->text(), "n darf höchstens 16000 sein");
    EXPECT_TRUE(Stale(page));
    Type(page.n, "100");
    Type(page.q, "1.5");
    EXPECT_EQ(page.q.note->text(), "q darf höchstens 1 sein");
    EXPECT_EQ(page.n.note->text(), "(1 ≤ n ≤ 16000)");
    EXPECT_TRUE(Stale(page));
}

TEST_F(SigmaIntervalPageTest, IntervalsRulesAndTheirCondition) {
    Type(page.n, "16000");
    Type(page.p, "0.02");
    const QStringList lines = Lines(page);
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[0], "μ = 320");
    EXPECT_EQ(lines[6], Local("μ ± 1.96σ: 286 ≤ X ≤ 354, P = 0.948698269948877; σ-Regel: 95 %"));
    EXPECT_EQ(lines[8], "σ > 3: Die σ-Regeln sind brauchbare Näherungen.");
    Type(page.p, "");
    EXPECT_EQ(page.p.note->text(), "p fehlt");
    EXPECT_TRUE(Stale(page));
    EXPECT_TRUE(page.chart->IsUnusable());
    EXPECT_EQ(page.chart->unusableNote->text(), "Kein Diagramm: p fehlt");
}

TEST_F(SigmaIntervalPageTest, TheChartMarksTheChosenInterval) {
    Type(page.n, "16000");
    Type(page.p, "0.02");
    const auto range = [](std::uint32_t first, std::uint32_t last) {
        std::vector<std::uint32_t> ks;
        for (std::uint32_t k = first; k <= last; ++k)
            ks.push_back(k);
        return ks;
    };
    EXPECT_FALSE(page.chart->IsUnusable());
    EXPECT_EQ(page.chartChoice->currentText(), Local("μ ± 1.96σ"));
    EXPECT_EQ(page.chart->BarsIn(BarGroup::Interval), range(286, 354));
    // The first choice, μ ± 1σ, by keyboard.
    page.chartChoice->setFocus();
    QTest::keyClick(page.chartChoice, Qt::Key_Home);
    EXPECT_EQ(page.chart->BarsIn(BarGroup::Interval), range(303, 337));
    EXPECT_EQ(page.chart->intervalLegend->name(), "μ ± 1σ");
}

TEST_F(ConfidenceIntervalPageTest, BothIntervalsAndTheirEnds) {
    EXPECT_EQ(Lines(page),
              LocalLines({"Clopper-Pearson: [0.168779738099342 ; 0.346552495758808]",
                          "Wilson: [0.175452113622877 ; 0.343044635480616]", "c = 1.95996398454005"}));
    Type(page.k, "0");
    EXPECT_EQ(Lines(page), LocalLines({"Clopper-Pearson: [0 ; 0.0362166926451764]",
                                       "Wilson: [0 ; 0.0369934982069857]", "c = 1.95996398454005"}));
    Type(page.k, "101");
    EXPECT_EQ(page.k.note->text(), "k darf höchstens n sein");
    EXPECT_TRUE(Stale(page));
    Type(page.gamma, "1");
    EXPECT_EQ(page.gamma.note->text(), "γ muss kleiner als 1 sein");
}

TEST_F(ConfidenceIntervalPageTest, KBeyondNIsAProblemOfK) {
    Type(page.n, "20");
    EXPECT_EQ(page.k.note->text(), "k darf höchstens n sein");
    EXPECT_TRUE(Stale(page));
}

// In the binomial window the pages follow the main window's n and p at the opening and
// each other's typing.
TEST(QuestionPagesInTheWindow, ShareNAndPWithTheRangePage) {
    BinomialRangeWindow window([] { return BinomialStart{100, 0.30L, 1}; }); // n = 100, p = 0.30
    ASSERT_TRUE(OpenUntilFocused(window, window.rangePage->n.field));
    EXPECT_EQ(window.pages->count(), 6);
    EXPECT_EQ(window.quantilePage->n.field->text(), "100");
    EXPECT_EQ(window.trialsPage->p.field->text(), Local("0.3"));
    EXPECT_EQ(Lines(*window.sigmaPage).front(), "μ = 30");
    EXPECT_EQ(Lines(*window.confidencePage).size(), 3);

    window.pages->setCurrentWidget(window.quantilePage);
    Type(window.quantilePage->n, "16000");
    Type(window.quantilePage->p, "0.02");
    EXPECT_EQ(window.rangePage->n.field->text(), "16000");
    EXPECT_EQ(window.confidencePage->n.field->text(), "16000");
    EXPECT_EQ(window.trialsPage->p.field->text(), "0.02");
    // A hidden page computes when it is shown.
    EXPECT_EQ(Lines(*window.sigmaPage).front(), "μ = 30");
    window.pages->setCurrentWidget(window.sigmaPage);
    EXPECT_EQ(Lines(*window.sigmaPage).front(), "μ = 320");
    window.done(1);
}

} // namespace
} // namespace stochalon::test
