// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/hypothesistestpage.h"

#include "core/hypothesistest.h"
#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "core/testworking.h"
#include "dialogs/binomialfields.h"
#include "dialogs/hypothesistestchart.h"
#include "dialogs/sharedinputs.h"
#include "dialogs/workingpanel.h"
#include "platform/accessiblenames.h"
#include "platform/guard.h"
#include "platform/staleresult.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stochalon {
namespace {

// Builds the significance-test page and keeps its results in step with its inputs. The constructor
// lays out the fields n, p₀, α and p₁, three exclusive side buttons and five result labels on the
// left, and the chart with its options on the right, then computes once. The side group, the curve
// choice and the around-p₀ box each call Recompute through Guarded. Recompute reads every text and
// the side, notes each field, and clears all results, the chart and the working panel; it fills
// them again only when n, p₀ and α are usable, and a missing or faulty p₁ leaves only β and the
// power empty.
constexpr int kResultWidth = 170;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// Puts the name in column 0 and a value label in column 1 of `row`; the value carries the name as
// its meaning, is selectable for copying, and wraps within at least kResultWidth pixels.
QLabel* ResultLabel(QGridLayout* grid, int row, const char* name) {
    // Not wrapped: a long name has its line break before its formula, which stays whole.
    grid->addWidget(new QLabel(QString::fromUtf8(name)), row, 0);
    auto* result = new QLabel;
    SetResultMeaning(result, QString::fromUtf8(name));
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    result->setMinimumWidth(kResultWidth);
    result->setWordWrap(true);
    grid->addWidget(result, row, 1);
    return result;
}

// A QButtonGroup is exclusive by default, so at most one side is checked; two-sided is also what
// comes back when neither left nor right is checked.
TestSide SideOf(const HypothesisTestPage& page) {
    if (page.leftSided->isChecked())
        return TestSide::Left;
    return page.rightSided->isChecked() ? TestSide::Right : TestSide::TwoSided;
}

} // namespace

HypothesisTestPage::HypothesisTestPage(SharedBinomialInputs& shared, QWidget* parent)
    : ComputingPage(parent) {
    auto* inputs = new QGridLayout;
    n = AddField(inputs, kTrialsField);
    p0 = AddField(inputs, {"p₀", "(0 < p₀ < 1)", 21, ProbabilityFilter});
    alpha = AddField(inputs, kLevelField, "0.05");
    // Unlike p₀ and α, p₁ has its own label, so its access key is w rather than the p that p₀'s
    // generated label "&p₀" already takes; an empty text means no p₁.
    p1 = AddField(inputs, {"p₁", "(0 ≤ p₁ ≤ 1; leer: ohne)", 21, ProbabilityFilter, "&wahres p₁"});
    p0.field->setToolTip(QStringLiteral("Wahrscheinlichkeit unter der Nullhypothese H₀: p = p₀"));
    alpha.field->setToolTip(QStringLiteral("Signifikanzniveau des Tests"));
    p1.field->setToolTip(
        QStringLiteral("Wahre Wahrscheinlichkeit für den Fehler 2. Art; leer: nicht gefragt"));
    // Column 2 holds the notes beside the fields and takes all spare width, so a long fault text
    // has room.
    inputs->setColumnMinimumWidth(2, 200);
    inputs->setColumnStretch(2, 1);

    auto* sides = new QGroupBox(QStringLiteral("Gegenhypothese"));
    auto* sideLayout = new QVBoxLayout(sides);
    leftSided = new QRadioButton(QStringLiteral("linksseitig (H₁: p < p₀)"));
    rightSided = new QRadioButton(QStringLiteral("rechtsseitig (H₁: p > p₀)"));
    twoSided = new QRadioButton(QStringLiteral("beidseitig (H₁: p ≠ p₀)"));
    auto* sideGroup = new QButtonGroup(this);
    for (QRadioButton* side : {leftSided, rightSided, twoSided}) {
        sideGroup->addButton(side);
        sideLayout->addWidget(side);
    }
    // Checked before the connections at the end, so setting the start side calls no Recompute.
    twoSided->setChecked(true);

    auto* results = new QGridLayout;
    rejectionResult = ResultLabel(results, 0, "Ablehnungsbereich:");
    acceptanceResult = ResultLabel(results, 1, "Annahmebereich:");
    firstKindResult = ResultLabel(results, 2, "Fehler 1. Art:\nP(X im Ablehnungsbereich | p = p₀) =");
    secondKindResult = ResultLabel(results, 3, "Fehler 2. Art:\nP(X im Annahmebereich | p = p₁) =");
    powerResult = ResultLabel(results, 4, "Güte: 1 − β =");
    powerResult->setToolTip(QStringLiteral("P(X im Ablehnungsbereich | p = p₁)"));
    results->setColumnStretch(0, 1);

    auto* left = new QVBoxLayout;
    AddHeading(left,
               QStringLiteral("Bei welchen Trefferzahlen wird die Nullhypothese H₀: p = p₀ abgelehnt, und "
                              "wie wahrscheinlich sind die Fehler 1. und 2. Art?"));
    left->addLayout(inputs);
    left->addWidget(sides);
    left->addSpacing(12);
    left->addLayout(results);
    left->addStretch(1);

    chart = new HypothesisTestChart(this);
    curveChoice = new QComboBox;
    // The item order must follow HypothesisTestChart::Curve, since Recompute casts the current
    // index to it.
    curveChoice->addItems(
        {QStringLiteral("Operationscharakteristik β(p)"), QStringLiteral("Gütefunktion 1 − β(p)")});
    auto* curveLabel = new QLabel(QStringLiteral("&Darstellung:"));
    curveLabel->setBuddy(curveChoice);
    aroundP0Box = new QCheckBox(QStringLiteral("Nur &um p₀"));
    aroundP0Box->setToolTip(
        QStringLiteral("Die p-Achse nur über den Bereich, in dem die Kurve steigt oder fällt"));
    const ChartButtons chartButtons = CreateChartButtons(chart, [this] { return chart->FileName(); });
    saveButton = chartButtons.save;
    copyButton = chartButtons.copy;
    auto* chartOptions = new QHBoxLayout;
    chartOptions->addWidget(curveLabel);
    chartOptions->addWidget(curveChoice);
    chartOptions->addWidget(aroundP0Box);
    chartOptions->addStretch(1);
    chartOptions->addWidget(saveButton);
    chartOptions->addWidget(copyButton);
    chartOptions->addWidget(chartButtons.values);
    auto* right = new QVBoxLayout;
    right->addWidget(chart, 1);
    right->addLayout(chartOptions);

    auto* layout = new QHBoxLayout;
    layout->addLayout(left);
    layout->addLayout(right, 1);
    SetContent(layout, QStringLiteral("Hypothesentest"));

    // p₁ is left out, so only this page keeps it.
    shared.Share(*this, {n.field, p0.field, alpha.field});
    // buttonToggled fires for the button turned off and for the one turned on, so a side change
    // computes twice with the same result.
    connect(sideGroup, &QButtonGroup::buttonToggled, this, Guarded([this] { Recompute(); }));
    connect(curveChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    connect(aroundP0Box, &QCheckBox::toggled, this, Guarded([this] { Recompute(); }));
    Recompute();
}

void HypothesisTestPage::Recompute() {
    const HypothesisTestReading reading = ReadHypothesisTest(
        {n.field->text().toStdString(), p0.field->text().toStdString(), alpha.field->text().toStdString(),
         p1.field->text().toStdString(), SideOf(*this)});
    const HypothesisTestProblems& problems = reading.problems;
    const HypothesisTestInputs& in = reading.inputs;
    const bool testUsable = ShowNotes({{n, problems.n}, {p0, problems.p0}, {alpha, problems.alpha}});
    const bool p1Usable = in.p1 && !problems.p1;
    // A remark that p₁ lies outside H₁ is asked for only when the test and p₁ are both usable, and
    // it then takes the place of p₁'s range note.
    const auto remark =
        testUsable && p1Usable ? OutsideAlternativeRemark(in.side, in.p0, *in.p1) : std::nullopt;
    if (remark)
        ShowRemark(p1, Text(*remark));
    else
        ShowNote(p1, problems.p1);
    // Nothing belongs to these inputs until it has been computed from them, a fault on the
    // way included.
    for (QLabel* result : {rejectionResult, acceptanceResult, firstKindResult, secondKindResult, powerResult})
        ShowResult(result, std::nullopt);
    // Cleared before the early return, so a faulty n, p₀ or α never leaves the chart or the
    // working of older inputs on screen.
    chart->ShowUnusable();
    workingPanel->ShowStale();
    if (!testUsable)
        return;

    const char separator = DecimalSeparator();
    const auto text = [separator](Extended x) { return Text(GeneralText(x, separator)); };
    const HypothesisTest test =
        ComputeHypothesisTest(static_cast<std::uint32_t>(in.n), in.p0, in.alpha, in.side);
    // A p₁ with a fault counts as absent from here on: no errors at p₁ are computed, and the curve
    // and the chart get no p₁.
    const auto trueP = p1Usable ? in.p1 : std::nullopt;
    const std::optional<TestErrors> atP1 = trueP ? std::optional(ErrorsAt(test, *trueP)) : std::nullopt;
    const std::vector<CurvePoint> curve = OperatingCharacteristic(test, in.p0, trueP);

    ShowResult(rejectionResult, Text(RejectionSetText(test)));
    ShowResult(acceptanceResult, Text(AcceptanceSetText(test)));
    ShowResult(firstKindResult, text(test.firstKindError));
    ShowResult(secondKindResult, atP1 ? text(atP1->beta) : std::optional<QString>());
    ShowResult(powerResult, atP1 ? text(atP1->power) : std::optional<QString>());
    const std::optional<ErrorsAtP1> errorsAtP1 =
        atP1 ? std::optional(ErrorsAtP1{*trueP, *atP1}) : std::nullopt;
    // The working is built later from a style, so the lambda holds copies of the inputs, not the
    // fields.
    workingPanel->Show(
        [test, p0 = in.p0, alpha = in.alpha, side = in.side, errorsAtP1](const WorkingStyle& style) {
            return HypothesisTestWorking(test, p0, alpha, side, errorsAtP1, style);
        });
    // The chart gets the same test and separator as the labels, together with the curve kind and
    // p-range chosen by the two options.
    chart->Show({test, curve, in.p0, trueP, atP1,
                 static_cast<HypothesisTestChart::Curve>(curveChoice->currentIndex()),
                 aroundP0Box->isChecked()},
                separator);
}

} // namespace stochalon
