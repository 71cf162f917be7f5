// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/trialschart.h"

#include "core/numbertext.h"
#include "dialogs/chartlook.h"
#include "platform/uifont.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace stochalon {
namespace {

// Enough points for a smooth curve at any width of the window; each is one tail.
constexpr std::uint32_t kCurvePoints = 241;

QString Number(Extended x, char decimalSeparator) {
    return QString::fromStdString(GeneralText(x, decimalSeparator));
}

// The stretch of n the chart shows: the answer in its middle. P(X ≥ k) rises, and P(X ≤ k)
// falls, around n = k/p over a few √(k(1 − p))/p; the chart shows four of these on each side
// of the answer, or less, as far as the answer lies from 0, so that the answer is seen on the
// part of the curve that decides it even where that part is a tiny piece of the way from 0,
// as for a large k. It starts at 0 where it comes close to it. Without an answer: from 0 to
// the search's end, or around the rise where no n reaches the level.
std::pair<double, double> ShownTrials(const TrialsAnswer& answer, Extended p, std::uint32_t k) {
    if (answer.outcome == TrialsAnswer::Outcome::BeyondSearch)
        return {0, answer.n};
    // Below this p, every curve is flat up to the search's end.
    const double chance = std::max(static_cast<double>(p), 1e-12);
    const double rise = std::sqrt(std::max(k, 1U) * (1 - chance)) / chance;
    const double centre =
        answer.outcome == TrialsAnswer::Outcome::Found ? answer.n : std::min<double>(k / chance, kMaxTrials);
    const double reach = std::max(std::min(4 * rise, centre), 10.0);
    const double first = centre < 2 * reach ? 0 : centre - reach;
    return {first, std::min<double>(centre + reach, kMaxTrials)};
}

} // namespace

// Made with its chart: a view made without one makes a chart of its own, which setChart
// would release without deleting it.
TrialsChart::TrialsChart(QWidget* parent)
    : PlottedChart(new QChart, parent), curve(new QLineSeries), levelLine(new QLineSeries),
      answerPoint(new QScatterSeries), trialsAxis(new QValueAxis), probabilityAxis(new QValueAxis) {
    QChart* chart = this->chart();
    SetUpChartView(this);

    trialsAxis->setTitleText(QStringLiteral("n (Anzahl der Versuche)"));
    trialsAxis->setLabelFormat(QStringLiteral("%.0f"));
    SetProbabilityRange(probabilityAxis, 0.2);
    for (QValueAxis* axis : {trialsAxis, probabilityAxis}) {
        axis->setTitleFont(UiFont(kSmallFontPixels));
        axis->setLabelsFont(UiFont(kSmallFontPixels));
    }
    chart->addAxis(trialsAxis, Qt::AlignBottom);
    chart->addAxis(probabilityAxis, Qt::AlignLeft);

    curve->setPen(QPen(chartcolour::kBlue, 2));
    levelLine->setPen(QPen(chartcolour::kGrey, 1.5, Qt::DashLine));
    answerPoint->setColor(chartcolour::kVermillion);
    DrawInInk(answerPoint);
    answerPoint->setMarkerSize(11);
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{curve, levelLine, answerPoint}) {
        chart->addSeries(series);
        series->attachAxis(trialsAxis);
        series->attachAxis(probabilityAxis);
    }
}

void TrialsChart::Show(TrialsQuestion question, Extended p, std::uint32_t k, Extended beta,
                       const TrialsAnswer& answer, char decimalSeparator) {
    SetUsable(true);
    chart()->setLocale(ChartLocale(decimalSeparator));
    const bool atLeast = question == TrialsQuestion::AtLeast;
    const QString event = (atLeast ? QStringLiteral("P(X ≥ %1)") : QStringLiteral("P(X ≤ %1)")).arg(k);
    chart()->setTitle(
        QStringLiteral("%1 in Abhängigkeit von n für p = %2").arg(event, Number(p, decimalSeparator)));
    curve->setName(event);
    levelLine->setName(QString::fromUtf8(kLeastProbabilityName) + QStringLiteral(" = ") +
                       Number(beta, decimalSeparator));
    setAccessibleDescription(chart()->title() + QStringLiteral("; Linie ") + levelLine->name());

    const bool found = answer.outcome == TrialsAnswer::Outcome::Found;
    // The curve runs on to the axis' round ends.
    const auto [shownFirst, shownLast] = ShownTrials(answer, p, k);
    trialsAxis->setRange(shownFirst, shownLast);
    trialsAxis->applyNiceNumbers();
    const auto first = static_cast<std::uint32_t>(std::max(trialsAxis->min(), 0.0));
    const auto last = static_cast<std::uint32_t>(std::min<double>(trialsAxis->max(), kMaxTrials));
    QList<QPointF> points;
    for (const TrialsPoint& point : TrialsCurve(question, p, k, first, last, kCurvePoints))
        points << QPointF(point.n, static_cast<double>(point.probability));
    curve->replace(points);
    SetValues(QStringLiteral("n"), *curve);
    levelLine->replace({QPointF(first, static_cast<double>(beta)), QPointF(last, static_cast<double>(beta))});
    answerPoint->clear();
    if (found) {
        answerPoint->append(answer.n, static_cast<double>(answer.atN.value));
        answerPoint->setName(QStringLiteral("n = %1").arg(answer.n));
    }
    answerPoint->setVisible(found);
}

void TrialsChart::ShowUnusable() {
    chart()->setTitle(QStringLiteral("–"));
    setAccessibleDescription(QStringLiteral("kein Diagramm"));
    SetValues({});
    for (QXYSeries* series : std::initializer_list<QXYSeries*>{curve, levelLine, answerPoint})
        series->clear();
    SetUsable(false);
}

bool TrialsChart::IsUnusable() const {
    return !trialsAxis->isVisible();
}

void TrialsChart::SetUsable(bool usable) {
    for (QValueAxis* axis : {trialsAxis, probabilityAxis})
        axis->setVisible(usable);
    chart()->legend()->setVisible(usable);
    SetChartDimmed(this, !usable);
}

} // namespace stochalon
