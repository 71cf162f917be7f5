// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/sigmaintervalpage.h"

#include "core/binomialrange.h"
#include "core/intervalworking.h"
#include "core/keyfilters.h"
#include "core/numbertext.h"
#include "core/sigmainterval.h"
#include "dialogs/binomialchart.h"
#include "dialogs/workingpanel.h"
#include "platform/guard.h"

#include <QAreaSeries>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace stochalon {
namespace {

// The rule the chart marks at first: μ ± 1,96σ, the 95 % interval.
constexpr int kFirstMarkedRule = 4;

} // namespace

// The initialiser list follows the members' declaration order in the header (n, p, chartChoice,
// chart), so n and p are added before the choice row and the chart. The constructor ends with a
// Recompute, so the page opens computed.
SigmaIntervalPage::SigmaIntervalPage(QWidget* parent)
    : QuestionPage(QStringLiteral("Welche Trefferzahlen liegen höchstens c·σ vom Erwartungswert μ entfernt, "
                                  "und wie wahrscheinlich sind sie?"),
                   QStringLiteral("σ-Umgebung"), parent),
      n(AddNField()), p(AddPField()), chartChoice(new QComboBox), chart(new BinomialChart(this)) {
    // μ, σ, a line for each rule and the rules' condition.
    AddAnswer(3 + static_cast<int>(std::size(kSigmaRules)));
    auto* choiceLabel = new QLabel(QStringLiteral("Im &Diagramm markiert:"));
    choiceLabel->setBuddy(chartChoice);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(chartChoice);
    choiceRow->addStretch(1);
    // The row goes in before the layout's last item rather than after it, and AddChart then places
    // the chart.
    layout_->insertLayout(layout_->count() - 1, choiceRow);
    AddChart(chart, QStringLiteral("sigmaumgebung.png"));
    // The choices' texts follow the decimal separator, so they are written at every change.
    chartChoice->addItems(QStringList(static_cast<int>(std::size(kSigmaRules)), QString()));
    chartChoice->setCurrentIndex(kFirstMarkedRule);
    // The connection is made only after the first index is set. Setting that index therefore
    // starts no computation, and the explicit Recompute below runs once.
    connect(chartChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    Recompute();
}

// The choice texts are rewritten on every call, with the current separator, before anything can
// fail. A change of the decimal separator thus reaches the choice even while n or p is unusable.
void SigmaIntervalPage::Recompute() {
    const char separator = DecimalSeparator();
    for (std::size_t i = 0; i < std::size(kSigmaRules); ++i)
        chartChoice->setItemText(
            static_cast<int>(i),
            QString::fromStdString("μ ± " + SigmaMultipleText(kSigmaRules[i].hundredths, separator)));
    auto nValue = ReadWholeNumber(n);
    auto pValue = ReadProbability(p);
    // An unreadable field is replaced by a harmless value (n = 1, p = 0,5), so RangeInputProblems
    // can still judge the other field. The fields this page lacks get fixed values.
    const RangeInputs inputs{nValue.Or(1), pValue.Or(0.5L), 0, 0, 0.5L};
    const RangeProblems judged = RangeInputProblems(inputs);
    // On any note, the chart names n's problem if n has one, and otherwise p's problem. This
    // relies on a failed ShowNotes leaving a problem in one of the two.
    if (!ShowNotes({{n, nValue.Judge(judged.n)}, {p, pValue.Judge(judged.p)}})) {
        const std::string& problem = nValue.problem ? *nValue.problem : *pValue.problem;
        chart->ShowUnusable(QStringLiteral("Kein Diagramm: ") + QString::fromStdString(problem));
        return ShowStaleAnswer();
    }
    const auto trials = static_cast<std::uint32_t>(inputs.n);
    const SigmaIntervals intervals = ComputeSigmaIntervals(trials, inputs.p);
    ShowAnswer(SigmaLines(intervals, separator));
    workingPanel->Show([trials, p = inputs.p, intervals](const WorkingStyle& style) {
        return SigmaWorking(trials, p, intervals, style);
    });

    // The choice has one item per rule, in rule order, so its index selects the matching interval.
    // at() throws rather than reading past the end if the counts ever differed.
    const SigmaInterval& marked =
        intervals.intervals.at(static_cast<std::size_t>(chartChoice->currentIndex()));
    // The legend and the title reuse the text just written with this call's separator.
    chart->intervalLegend->setName(chartChoice->currentText());
    chart->Show(
        BinomialBars(trials, inputs.p, VisibleBars(trials, inputs.p)), {marked.range, {}, intervals.mean},
        QStringLiteral("Binomialverteilung mit n = %1 und p = %2\n%3")
            .arg(trials)
            .arg(QString::fromStdString(GeneralText(inputs.p, separator)), chartChoice->currentText()),
        separator);
}

} // namespace stochalon
