// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/randomvariablechart.h"

#include "dialogs/chartlook.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <numeric>

namespace stochalon {
namespace {

// The bars are this share of the narrowest gap between two values wide, so that
// neighbouring bars never touch however the values are spaced.
constexpr double kBarShare = 0.8;

// The narrowest gap between two of the sorted values; 1 for a single value.
double NarrowestGap(std::vector<double> xs) {
    std::ranges::sort(xs);
    double gap = 0;
    for (std::size_t i = 1; i < xs.size(); ++i)
        if (xs[i] > xs[i - 1] && (gap == 0 || xs[i] - xs[i - 1] < gap))
            gap = xs[i] - xs[i - 1];
    return gap > 0 ? gap : 1;
}

QLineSeries* Marker(QChart* chart, const QString& name, Qt::PenStyle style) {
    auto* line = new QLineSeries(chart);
    line->setName(name);
    line->setPen(QPen(chart->palette().color(QPalette::Text), 1.5, style));
    // Drawn in the palette's text colour on screen, black on paper.
    DrawInInk(line);
    chart->addSeries(line);
    return line;
}

} // namespace

RandomVariableChart::RandomVariableChart(QWidget* parent) : PlottedChart(parent) {
    // The view's own chart: a chart set in its place would leave the first one unowned.
    QChart* chart = this->chart();
    SetUpChartView(this);
    bars = AddFilledArea(chart, QStringLiteral("P(X = x)"), chartcolour::kSkyBlue, chartcolour::kBlue);
    meanLine = Marker(chart, QStringLiteral("E(X)"), Qt::SolidLine);
    lowLine = Marker(chart, QStringLiteral("E(X) − σ"), Qt::DashLine);
    highLine = Marker(chart, QStringLiteral("E(X) + σ"), Qt::DashLine);
    const ChartAxes axes = AddValueAxes(chart);
    xAxis = axes.x;
    yAxis = axes.y;
}

void RandomVariableChart::Show(const std::vector<Extended>& values, const std::vector<Extended>& heights,
                               Extended mean, Extended sigma, bool counts, char decimalSeparator) {
    chart()->setLocale(ChartLocale(decimalSeparator));
    std::vector<std::size_t> order(values.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&values](std::size_t i) { return values[i]; });
    std::vector<double> xs;
    for (const Extended x : values)
        xs.push_back(double(x));
    const double half = NarrowestGap(xs) * kBarShare / 2;
    QList<QPointF> tops;
    double top = 0;
    for (const std::size_t i : order) {
        tops << QPointF(xs[i], double(heights[i]));
        top = std::max(top, tops.back().y());
    }
    const QString heightName = counts ? QStringLiteral("relative Häufigkeit") : QStringLiteral("P(X = x)");
    PlottedValues listed{{QStringLiteral("x"), heightName}, {}};
    for (const QPointF& bar : tops)
        listed.rows.append({ValueText(bar.x()), ValueText(bar.y())});
    SetValues(std::move(listed));
    SetAreaPoints(bars, BarsOutline(tops, half));
    bars->setName(heightName);
    // Data have a mean x̄, a random variable E(X); σ is the data's standard deviation (÷ n).
    const QString centreName = counts ? QStringLiteral("x̄") : QStringLiteral("E(X)");
    meanLine->setName(centreName);
    lowLine->setName(centreName + QStringLiteral(" − σ"));
    highLine->setName(centreName + QStringLiteral(" + σ"));
    top = top > 0 ? top * 1.1 : 1;
    const double centre = double(mean), spread = double(sigma);
    meanLine->replace({QPointF(centre, 0), QPointF(centre, top)});
    lowLine->replace({QPointF(centre - spread, 0), QPointF(centre - spread, top)});
    highLine->replace({QPointF(centre + spread, 0), QPointF(centre + spread, top)});
    const double lo = std::min(xs[order.front()] - half, centre - spread);
    const double hi = std::max(xs[order.back()] + half, centre + spread);
    const double margin = (hi - lo) * 0.05;
    xAxis->setRange(lo - margin, hi + margin);
    xAxis->applyNiceNumbers();
    yAxis->setRange(0, top);
    chart()->setTitle(counts ? QStringLiteral("Histogramm der relativen Häufigkeiten")
                             : QStringLiteral("Histogramm der Wahrscheinlichkeiten P(X = x)"));
    const QLocale locale = ChartLocale(decimalSeparator);
    setAccessibleDescription(chart()->title() + QStringLiteral(", ") + QString::number(values.size()) +
                             QStringLiteral(" Balken, E(X) = ") + locale.toString(centre, 'g', 6) +
                             QStringLiteral(" durchgezogen, E(X) ± σ gestrichelt"));
}

void RandomVariableChart::ShowUnusable(const QString& note) {
    SetAreaPoints(bars, {});
    for (QLineSeries* line : {meanLine, lowLine, highLine})
        line->clear();
    chart()->setTitle(note);
    SetValues({});
    setAccessibleDescription(note);
}

} // namespace stochalon
