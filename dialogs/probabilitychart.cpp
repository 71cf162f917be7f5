// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/probabilitychart.h"

#include "dialogs/chartlook.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

// Beyond kMostPoints values of k (a geometric distribution with a small p spreads over
// millions) every so many k give the outline's points: at that many bars, BarsOutline runs
// through their tops.
constexpr Extended kMostPoints = 2000;
constexpr int kDensityPoints = 400;

struct View {
    Extended lo, hi;
};

View VisibleRange(const Distribution& d) {
    const Extended mean = d.Mean(), sigma = d.Sigma();
    if (d.Discrete()) {
        if (d.Highest() - d.Lowest() <= 60)
            return {d.Lowest(), d.Highest()};
        return {std::max(d.Lowest(), std::floor(mean - 5 * sigma)),
                std::min(d.Highest(), std::ceil(mean + 5 * sigma))};
    }
    if (std::isfinite(d.Lowest()) && std::isfinite(d.Highest())) {
        const Extended margin = (d.Highest() - d.Lowest()) / 4;
        return {d.Lowest() - margin, d.Highest() + margin};
    }
    return {std::max(d.Lowest(), mean - 5 * sigma), mean + 5 * sigma};
}

bool InShade(const std::vector<Piece>& shaded, Extended x) {
    return std::ranges::any_of(shaded, [x](const Piece& p) { return p.lo <= x && x <= p.hi; });
}

// The outline of the bars or of the density, all of it and the shaded part.
void Outline(const Distribution& d, View view, const std::vector<Piece>& shaded, QList<QPointF>& all,
             QList<QPointF>& asked) {
    const auto add = [&](Extended x, Extended y) {
        all.append(QPointF(double(x), double(y)));
        asked.append(QPointF(double(x), InShade(shaded, x) ? double(y) : 0.0));
    };
    if (d.Discrete()) {
        const Extended step = std::max<Extended>(1, std::ceil((view.hi - view.lo) / kMostPoints));
        // Every k at once where every k is drawn: some distributions give them cheaper so.
        const std::vector<Extended> masses =
            step == 1 ? d.Masses(view.lo, static_cast<std::size_t>(view.hi - view.lo) + 1)
                      : std::vector<Extended>();
        for (Extended k = view.lo; k <= view.hi; k += step)
            add(k, step == 1 ? masses[static_cast<std::size_t>(k - view.lo)] : d.Mass(k));
        all = BarsOutline(all, 0.4);
        asked = BarsOutline(asked, 0.4);
        return;
    }
    const Extended step = (view.hi - view.lo) / kDensityPoints;
    for (int i = 0; i <= kDensityPoints; ++i) {
        const Extended x = view.lo + i * step;
        add(x, d.Mass(x));
    }
}

// Every k of the view with its probability, or the density at the points its curve is drawn
// through; whether each is in the asked range.
PlottedValues ListedValues(const Distribution& d, View view, const std::vector<Piece>& shaded,
                           const QLocale& locale, const QString& askedName) {
    const bool discrete = d.Discrete();
    PlottedValues values{{discrete ? QStringLiteral("k") : QStringLiteral("x"),
                          discrete ? QStringLiteral("P(X = k)") : QStringLiteral("f(x)"), askedName},
                         {}};
    const auto add = [&](Extended x) {
        values.rows.append({PlottedNumber(locale, double(x)), PlottedNumber(locale, double(d.Mass(x))),
                            InShade(shaded, x) ? QStringLiteral("ja") : QString()});
    };
    if (discrete) {
        for (Extended k = view.lo; k <= view.hi; ++k)
            add(k);
    } else {
        const Extended step = (view.hi - view.lo) / kDensityPoints;
        for (int i = 0; i <= kDensityPoints; ++i)
            add(view.lo + i * step);
    }
    return values;
}

} // namespace

ProbabilityChart::ProbabilityChart(QWidget* parent) : PlottedChart(parent) {
    // The view's own chart: a chart set in its place would leave the first one unowned.
    QChart* chart = this->chart();
    SetUpChartView(this);
    all = AddFilledArea(chart, QStringLiteral("Verteilung"), chartcolour::kSkyBlue, chartcolour::kBlue);
    // The region asked for is hatched as well, so that it stands out in greyscale print.
    asked = AddFilledArea(chart, QStringLiteral("gefragter Bereich"),
                          HatchedBrush(chartcolour::kVermillion, Qt::BDiagPattern), chartcolour::kVermillion);
    meanLine = new QLineSeries(chart);
    meanLine->setName(QStringLiteral("μ"));
    meanLine->setPen(QPen(palette().color(QPalette::Text), 1.5, Qt::DashLine));
    DrawInInk(meanLine);
    normalLine = new QLineSeries(chart);
    normalLine->setName(QStringLiteral("Normalverteilung"));
    normalLine->setPen(QPen(chartcolour::kBluishGreen, 2));
    chart->addSeries(meanLine);
    chart->addSeries(normalLine);
    const ChartAxes axes = AddValueAxes(chart);
    xAxis = axes.x;
    yAxis = axes.y;
}

void ProbabilityChart::Show(const Distribution& d, const std::vector<Piece>& shaded, bool normal,
                            char decimalSeparator) {
    const View view = VisibleRange(d);
    QList<QPointF> allPoints, askedPoints;
    Outline(d, view, shaded, allPoints, askedPoints);
    SetAreaPoints(all, allPoints);
    SetAreaPoints(asked, askedPoints);
    SetValues(ListedValues(d, view, shaded, ChartLocale(decimalSeparator), asked->name()));
    double top = 0;
    for (const QPointF& point : allPoints)
        top = std::max(top, point.y());
    QList<QPointF> normalPoints;
    if (normal) {
        const auto approximation = MakeNormal(d.Mean(), d.Sigma());
        const Extended step = (view.hi - view.lo) / kDensityPoints;
        for (int i = 0; i <= kDensityPoints; ++i) {
            const Extended x = view.lo + i * step;
            normalPoints.append(QPointF(double(x), double(approximation->Mass(x))));
            top = std::max(top, normalPoints.back().y());
        }
    }
    normalLine->replace(normalPoints);
    normalLine->setVisible(normal);
    top = top > 0 ? top * 1.1 : 1;
    meanLine->replace({QPointF(double(d.Mean()), 0), QPointF(double(d.Mean()), top)});
    const double margin = d.Discrete() ? 0.6 : 0;
    // A discrete X has its ticks at whole numbers; a continuous one at round numbers, the
    // axis widened to the next ones. The range changes under a fixed number of ticks: under
    // the old step a range thousands of times wider would first draw thousands of ticks.
    xAxis->setTickType(QValueAxis::TicksFixed);
    xAxis->setRange(double(view.lo) - margin, double(view.hi) + margin);
    if (d.Discrete()) {
        xAxis->setTickAnchor(0);
        xAxis->setTickInterval(TickStep(double(view.hi - view.lo) + 1));
        xAxis->setTickType(QValueAxis::TicksDynamic);
        xAxis->setLabelFormat(QStringLiteral("%.0f"));
    } else {
        xAxis->setLabelFormat(QStringLiteral("%.4g"));
        xAxis->applyNiceNumbers();
    }
    yAxis->setRange(0, top);
    chart()->setLocale(ChartLocale(decimalSeparator));
    chart()->setTitle(d.Discrete() ? QStringLiteral("Wahrscheinlichkeitsfunktion P(X = k)")
                                   : QStringLiteral("Dichte f(x)"));
    setAccessibleDescription(chart()->title() + QStringLiteral(" von ") + QString::number(double(view.lo)) +
                             QStringLiteral(" bis ") + QString::number(double(view.hi)) +
                             QStringLiteral(", der gefragte Bereich hervorgehoben, μ = ") +
                             QString::number(double(d.Mean())) + QStringLiteral(" gestrichelt"));
}

void ProbabilityChart::ShowUnusable(const QString& note) {
    for (QAreaSeries* area : {all, asked})
        SetAreaPoints(area, {});
    meanLine->clear();
    normalLine->clear();
    // The chart reads its title as rich text, where "a < μ < b" would start a tag.
    chart()->setTitle(note.toHtmlEscaped());
    setAccessibleDescription(note);
    SetValues({});
}

} // namespace stochalon
