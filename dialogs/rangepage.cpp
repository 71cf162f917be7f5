// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/rangepage.h"

#include "core/intervalworking.h"
#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "core/phraseworking.h"
#include "core/testworking.h"
#include "dialogs/binomialchart.h"
#include "dialogs/binomialfields.h"
#include "dialogs/sharedinputs.h"
#include "dialogs/workingpanel.h"
#include "platform/accessiblenames.h"
#include "platform/guard.h"
#include "platform/staleresult.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace stochalon {
namespace {

// Least width of the value column in pixels; CreateResults takes the larger of this and the widest
// region text measured in the label's font.
constexpr int kResultWidth = 290;
constexpr int kLabelGap = 12;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The fields read and judged: a text that is no number names that fault, a number the
// fault RangeInputProblems finds.
struct Reading {
    RangeInputs inputs;
    RangeProblems problems;
};

// Reads all five fields first, then judges the resulting values together in one RangeInputProblems
// call.
Reading Read(const BinomialRangePage& page) {
    auto n = ReadWholeNumber(page.n);
    auto p = ReadProbability(page.p);
    auto a = ReadWholeNumber(page.a);
    auto b = ReadWholeNumber(page.b);
    auto alpha = ReadProbability(page.alpha);
    // Stand-ins for unreadable texts that raise no fault of their own: an unreadable n
    // leaves a and b unjudged, an unreadable b is not compared with a.
    const RangeInputs inputs{n.Or(0), p.Or(0.5L), a.Or(0), b.Or(a.Or(0)), alpha.Or(0.5L)};
    // With a = 3 and b's text unreadable, b stands in as 3, so a ≤ b holds and b's note names only
    // that its text is no number.
    const RangeProblems judged = RangeInputProblems(inputs);
    return {inputs,
            {n.Judge(judged.n), p.Judge(judged.p), a.Judge(judged.a), b.Judge(judged.b),
             alpha.Judge(judged.alpha)}};
}

// A result on one line: a region of two sides with their probabilities at 15 digits is
// the widest, and its digits are the point of it.
QLabel* ResultLabel(QGridLayout* grid, int row, const char* name) {
    // The name goes into column 0 and the value label into column 1, so every result on the page
    // shares one value column.
    grid->addWidget(new QLabel(QString::fromUtf8(name)), row, 0);
    auto* result = new QLabel;
    // The row's name becomes the label's meaning, so its value is not read out without the
    // quantity it belongs to.
    SetResultMeaning(result, QString::fromUtf8(name));
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(result, row, 1);
    return result;
}

// The width of the widest region text, both sides at their widest numbers.
int WidestRegionWidth(const QLabel* label) {
    // Only measured, never shown: the sample has the form of a two-sided region with both
    // probabilities at 15 significant digits.
    return label->fontMetrics().horizontalAdvance(
        QStringLiteral("X ≤ 16000 oder X ≥ 16000 (P = 8,88888888888888e-8888 + 8,88888888888888e-8888)"));
}

} // namespace

BinomialRangePage::BinomialRangePage(SharedBinomialInputs& shared, QWidget* parent) : ComputingPage(parent) {
    auto* left = new QVBoxLayout;
    AddHeading(left, QStringLiteral("Wie wahrscheinlich liegt die Trefferzahl X zwischen a und b, und welche "
                                    "Trefferzahlen bilden zum Niveau α den Ablehnungsbereich?"));
    // CreateInputs must run before shared.Share below, which needs the n, p and α fields it
    // creates.
    left->addLayout(CreateInputs());
    left->addSpacing(16);
    left->addLayout(CreateResults());
    left->addStretch(1);

    auto* content = new QHBoxLayout;
    content->addLayout(left);
    content->addLayout(CreateChart(), 1);
    SetContent(content, QStringLiteral("Bereiche"));
    // The phrase the working translates into its F-term, with k = a.
    phraseChoice = new QComboBox;
    for (const PhraseName& phrase : kPhrases)
        phraseChoice->addItem(QString::fromUtf8(phrase.name));
    // Opens on Phrase::Between; ShowWorking looks the chosen index up in kPhrases, so the items
    // must stay in kPhrases order.
    phraseChoice->setCurrentIndex(static_cast<int>(Phrase::Between));
    auto* phraseLabel = new QLabel(QStringLiteral("Form&ulierung (k = a):"));
    phraseLabel->setBuddy(phraseChoice);
    auto* phraseRow = new QWidget;
    auto* phraseLayout = new QHBoxLayout(phraseRow);
    phraseLayout->setContentsMargins(0, 0, 0, 0);
    phraseLayout->addWidget(phraseLabel);
    phraseLayout->addWidget(phraseChoice);
    // The phrase row sits among the working panel's controls, not the inputs, since of all the
    // results only the working uses it.
    workingPanel->AddControl(phraseRow);

    // Only n, p and α are shared: typing them on another page of the window copies them here,
    // while a and b stay this page's own.
    shared.Share(*this, {n.field, p.field, alpha.field});
    Connect();
}

QGridLayout* BinomialRangePage::CreateInputs() {
    auto* inputs = new QGridLayout;
    n = AddField(inputs, kTrialsField);
    p = AddField(inputs, kProbabilityField);
    a = AddField(inputs, {"a", "(0 ≤ a ≤ b)", 5, DigitFilter});
    b = AddField(inputs, {"b", "(a ≤ b ≤ n)", 5, DigitFilter});
    alpha = AddField(inputs, kLevelField, "0.05");
    p.field->setToolTip(QStringLiteral("Bitte hier statt einem Komma einen Punkt eingeben"));
    alpha.field->setToolTip(QStringLiteral("Signifikanzniveau des Tests"));
    inputs->setColumnMinimumWidth(2, 220);
    inputs->setColumnStretch(2, 1);
    return inputs;
}

QLayout* BinomialRangePage::CreateResults() {
    // One grid for the probabilities and the regions, so that their values share a column
    // wide enough for the widest region.
    auto* results = new QGridLayout;
    results->setHorizontalSpacing(kLabelGap);
    betweenResult = ResultLabel(results, 0, "P(a ≤ X ≤ b) =");
    atMostResult = ResultLabel(results, 1, "P(X ≤ b) =");
    atLeastResult = ResultLabel(results, 2, "P(X ≥ a) =");
    exactlyResult = ResultLabel(results, 3, "P(X = a) =");
    meanResult = ResultLabel(results, 4, "μ = n·p =");
    sigmaResult = ResultLabel(results, 5, "σ = √(n·p·(1−p)) =");
    results->setRowMinimumHeight(6, 16);
    results->addWidget(new QLabel(QStringLiteral("Ablehnungsbereiche zum Signifikanzniveau α:")), 7, 0, 1, 2);
    leftRegion = ResultLabel(results, 8, "linksseitig:");
    rightRegion = ResultLabel(results, 9, "rechtsseitig:");
    twoSidedRegion = ResultLabel(results, 10, "beidseitig:");
    twoSidedRegion->setToolTip(QStringLiteral("je α/2 auf jeder Seite"));
    // Never narrower than the widest two-sided region text, so a region's digits are not cut when
    // they appear.
    results->setColumnMinimumWidth(1, std::max(kResultWidth, WidestRegionWidth(twoSidedRegion)));
    results->setColumnStretch(1, 1);
    return results;
}

QLayout* BinomialRangePage::CreateChart() {
    chart = new BinomialChart(this);
    cumulativeBox = new QCheckBox(QStringLiteral("Verteilungs&funktion F(k) zeigen"));
    regionChoice = new QComboBox;
    // The order must match ChartRegion (TwoSided, Left, Right, None), because ShowChart casts the
    // current index to it.
    regionChoice->addItems({QStringLiteral("beidseitig"), QStringLiteral("linksseitig"),
                            QStringLiteral("rechtsseitig"), QStringLiteral("keiner")});
    auto* regionChoiceLabel = new QLabel(QStringLiteral("Ablehnungsbereich im &Diagramm:"));
    regionChoiceLabel->setBuddy(regionChoice);
    auto* options = new QHBoxLayout;
    options->addWidget(cumulativeBox);
    options->addStretch(1);
    options->addWidget(regionChoiceLabel);
    options->addWidget(regionChoice);

    const ChartButtons chartButtons =
        CreateChartButtons(chart, [] { return QStringLiteral("binomialverteilung.png"); });
    saveButton = chartButtons.save;
    copyButton = chartButtons.copy;
    auto* buttons = new QHBoxLayout;
    // All three buttons get the same height; only save and copy are enabled and disabled by
    // ShowChart.
    for (QPushButton* button : {saveButton, copyButton, chartButtons.values}) {
        button->setMinimumHeight(34);
        buttons->addWidget(button);
    }
    buttons->addStretch(1);

    auto* column = new QVBoxLayout;
    column->addWidget(chart, 1);
    column->addLayout(options);
    column->addLayout(buttons);
    return column;
}

void BinomialRangePage::Connect() {
    // Recompute can rethrow a computation's exception, so both slots run through Guarded; either
    // choice changes the chart or the working, and Recompute redraws both.
    connect(regionChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    connect(phraseChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    // Showing F(k) changes only the chart, so nothing is computed again.
    connect(cumulativeBox, &QCheckBox::toggled, this, [this](bool on) { chart->SetCumulativeVisible(on); });
}

void BinomialRangePage::Restart() {
    const Reading reading = Read(*this);
    // Without usable n and p, a and b keep their texts and Recompute only shows the faults.
    if (!reading.problems.n && !reading.problems.p) {
        // The interval μ ± σ, rounded to whole k, to begin with.
        const auto trials = static_cast<std::uint32_t>(reading.inputs.n);
        const auto [mean, sigma] = ComputeBinomialMoments(trials, reading.inputs.p);
        // Blocking a and b keeps their own text changes from computing twice; the single Recompute
        // below runs after both are set.
        const QSignalBlocker blockA(a.field), blockB(b.field);
        // For n = 10, p = 0.5: μ = 5, σ ≈ 1.58, so a = round(3.42) = 3 and b = round(6.58) = 7;
        // for n = 10, p = 0.05, μ − σ ≈ −0.19 is held at 0.
        a.field->setText(QString::number(std::max<Extended>(0, std::round(mean - sigma)), 'f', 0));
        b.field->setText(QString::number(std::min<Extended>(trials, std::round(mean + sigma)), 'f', 0));
    }
    Recompute();
}

void BinomialRangePage::Recompute() {
    const Reading reading = Read(*this);
    const RangeProblems& problems = reading.problems;
    const RangeInputs& in = reading.inputs;
    // Notes are shown first, from the reading alone, so they stay current even when a computation
    // below throws.
    ShowNotes({{n, problems.n}, {p, problems.p}, {a, problems.a}, {b, problems.b}, {alpha, problems.alpha}});

    // Everything is computed before anything is shown, and a fault on the way leaves every
    // result stale: no label keeps a value of the inputs before.
    const RangeResultsComputable computable = ComputableRangeResults(problems);
    const auto trials = static_cast<std::uint32_t>(in.n);
    ComputedResults results;
    results.computable = computable;
    try {
        if (computable.fromA || computable.toB) {
            // Where one of a and b is unusable, the other stands in for it: the results of the
            // usable one come from the same computation as with both.
            const auto a = static_cast<std::uint32_t>(computable.fromA ? in.a : in.b);
            const auto b = static_cast<std::uint32_t>(computable.toB ? in.b : in.a);
            results.interval = ComputeBinomialInterval(trials, in.p, a, b);
        }
        if (computable.moments) {
            results.moments = ComputeBinomialMoments(trials, in.p);
            // The bars are computed with the moments, under the same flag.
            results.bars = BinomialBars(trials, in.p, VisibleBars(trials, in.p));
        }
        // Regions are computed only when their flag allows, independent of a and b.
        if (computable.regions)
            results.regions = ComputeRejectionRegions(trials, in.p, in.alpha);
    } catch (...) {
        // An empty ComputedResults holds no value, so every label, the chart and the working are
        // marked stale before the exception goes on to the caller.
        ShowResults({});
        ShowChart(in, problems, {});
        workingPanel->ShowStale();
        throw;
    }
    // Shown only after all computations succeeded, so the labels, the chart and the working come
    // from the same inputs.
    ShowResults(results);
    ShowChart(in, problems, results);
    ShowWorking(in, results);
}

void BinomialRangePage::ShowWorking(const RangeInputs& in, const ComputedResults& results) {
    // Without moments there is no working at all, not even the phrase line.
    if (!results.moments)
        return workingPanel->ShowStale();
    const auto trials = static_cast<std::uint32_t>(in.n);
    const auto phrase = kPhrases[phraseChoice->currentIndex()].phrase;
    // The inputs and results are captured by value, so whenever the panel builds the working for a
    // style it uses this computation's numbers, not the fields' later text.
    workingPanel->Show([in, trials, phrase, results](const WorkingStyle& style) {
        WorkingSteps working;
        // The phrase line needs both a and b, with k taken as a.
        if (results.computable.between)
            working.Line(PhraseLine(phrase, trials, in.p, static_cast<std::uint32_t>(in.a),
                                    static_cast<std::uint32_t>(in.b), style));
        working.Append(MomentsWorking(trials, in.p, *results.moments, style));
        if (results.regions)
            working.Append(RejectionRegionsWorking(trials, in.p, in.alpha, *results.regions, style));
        return working;
    });
}

void BinomialRangePage::ShowResults(const ComputedResults& results) {
    const char separator = DecimalSeparator();
    const auto text = [separator](Extended x) { return Text(GeneralText(x, separator)); };
    const auto& interval = results.interval;
    // Gives a value's text only when the interval was computed and the flag says that value is the
    // interval's own, else none.
    const auto shown = [&](bool computable, Extended BinomialInterval::*value) {
        return interval && computable ? text((*interval).*value) : std::optional<QString>();
    };
    ShowResult(betweenResult, shown(results.computable.between, &BinomialInterval::between));
    ShowResult(atMostResult, shown(results.computable.toB, &BinomialInterval::atMost));
    // P(X ≥ a) and P(X = a) both depend on a alone, so fromA governs both.
    ShowResult(atLeastResult, shown(results.computable.fromA, &BinomialInterval::atLeast));
    ShowResult(exactlyResult, shown(results.computable.fromA, &BinomialInterval::exactly));
    const auto& moments = results.moments;
    ShowResult(meanResult, moments ? text(moments->mean) : std::optional<QString>());
    ShowResult(sigmaResult, moments ? text(moments->sigma) : std::optional<QString>());
    // RegionTexts formats the left, right and two-sided regions together from one
    // RejectionRegions.
    const auto regionTexts =
        results.regions ? std::optional(RegionTexts(*results.regions, separator)) : std::nullopt;
    ShowResult(leftRegion, regionTexts ? Text(regionTexts->left) : std::optional<QString>());
    ShowResult(rightRegion, regionTexts ? Text(regionTexts->right) : std::optional<QString>());
    ShowResult(twoSidedRegion, regionTexts ? Text(regionTexts->twoSided) : std::optional<QString>());
}

void BinomialRangePage::ShowChart(const RangeInputs& in, const RangeProblems& problems,
                                  const ComputedResults& results) {
    const std::optional<RejectionRegions>& regions = results.regions;
    // A stale chart is neither saved nor copied.
    saveButton->setEnabled(results.moments.has_value());
    copyButton->setEnabled(results.moments.has_value());
    if (!results.moments) {
        // Only n's and p's faults are considered, as only they make the chart unusable; the first
        // found follows "Kein Diagramm".
        const auto problem = FirstRangeProblem(problems, {.n = true, .p = true});
        chart->ShowUnusable(QStringLiteral("Kein Diagramm") +
                            (problem ? QStringLiteral(": ") + Text(*problem) : QString()));
        return;
    }
    const auto trials = static_cast<std::uint32_t>(in.n);
    ChartMarks marks;
    marks.mean = results.moments->mean;
    if (results.computable.between)
        marks.interval = BarRange{static_cast<std::uint32_t>(in.a), static_cast<std::uint32_t>(in.b)};
    std::optional<MarkedRegion> marked;
    const auto choice = static_cast<ChartRegion>(regionChoice->currentIndex());
    if (regions && choice != ChartRegion::None) {
        marked = MarkedRegion{regionChoice->currentText().toStdString(), in.alpha, {}, {}};
        // The two-sided choice marks twoSidedLeft and twoSidedRight, left only a low region and
        // right only a high one; a side the regions lack stays unmarked.
        if (choice == ChartRegion::TwoSided) {
            marked->low = regions->twoSidedLeft;
            marked->high = regions->twoSidedRight;
        } else if (choice == ChartRegion::Left) {
            marked->low = regions->left;
        } else {
            marked->high = regions->right;
        }
        if (marked->low)
            marks.rejection.push_back(BarRange{0, marked->low->bound});
        if (marked->high)
            marks.rejection.push_back(BarRange{marked->high->bound, trials});
    }
    const char separator = DecimalSeparator();
    // The title is built from n, p, the marked interval a to b if any, and the marked region with
    // α.
    chart->Show(results.bars, marks, Text(RangeChartTitle(trials, in.p, marks.interval, marked, separator)),
                separator);
    // The marked bars' probability, which the chart shows as their area, read out with them.
    if (marks.interval)
        chart->setAccessibleDescription(chart->accessibleDescription() + QStringLiteral("; ") +
                                        betweenResult->accessibleName());
}

} // namespace stochalon
