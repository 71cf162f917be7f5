// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/simulationchart.h"

#include "dialogs/chartlook.h"
#include "platform/application.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stochalon {
namespace {

// The chart's Okabe–Ito colours (dialogs/chartlook); a second sample's bars are hatched as
// well, so that the two read apart in greyscale print.
const QColor kBarColours[] = {chartcolour::kSkyBlue, chartcolour::kOrange};
// A distribution with index e takes colour e % 2, just as sample s takes bar colour s % 2.
const QColor kPointColours[] = {chartcolour::kVermillion, chartcolour::kBluishGreen};

// Bars narrower than a pixel show nothing; beyond this many k the bars become an outline.
constexpr std::uint32_t kMostBars = 400;

// The chart takes ownership of the new axis; Clear removes and deletes it again.
QValueAxis* AddAxis(QChart* chart, Qt::Alignment alignment) {
    auto* axis = new QValueAxis;
    chart->addAxis(axis, alignment);
    return axis;
}

// An axis of whole numbers from `low` to `high`: ticks at about ten round whole numbers
// (1, 2 or 5 times a power of ten apart), so that k and the trials read as they are.
void SetWholeNumberAxis(QValueAxis* axis, double low, double high) {
    // Worked example: k = 0 … 50 gives the range −0,6 … 50,6, so rough is 5,12 and power is 1;
    // 5,12 is more than 5, so the step is 10. A span of 30 gives rough 3 and a step of 5. The max
    // with 1 keeps the step at 1 or more, so no tick falls between whole numbers, and the anchor 0
    // puts the ticks on multiples of the step.
    axis->setRange(low, high);
    const double rough = std::max(1.0, (high - low) / 10);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double step = rough <= power       ? power
                        : rough <= 2 * power ? 2 * power
                        : rough <= 5 * power ? 5 * power
                                             : 10 * power;
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setLabelFormat(QStringLiteral("%.0f"));
}

} // namespace

// The vector has n + 1 entries, indexed by k, so a chart can look up any k from 0 to n. Ks outside
// `range` stay 0.
std::vector<Extended> ExactBinomial(std::uint32_t n, Extended p, BarRange range) {
    std::vector<Extended> probabilities(static_cast<std::size_t>(n) + 1, 0);
    for (const Bar& bar : BinomialBars(n, p, range))
        probabilities[bar.k] = bar.probability;
    return probabilities;
}

SimulationChart::SimulationChart(QWidget* parent) : PlottedChart(parent) {
    SetUpChartView(this);
}

void SimulationChart::Clear() {
    // Series and axes are rebuilt on every show. The locale is set anew each time, so a change of
    // decimal separator shows at the next drawing.
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    chart()->setLocale(ChartLocale(Application::Instance().DecimalSeparator()));
}

// There is one row per k. The shares are indexed from `first`, because ShowBars stores one share
// for each k from first to last. The exact probabilities are indexed by k itself, with 0 past the
// end of a distribution's vector.
void SimulationChart::ListBars(const std::vector<Frequencies>& simulated,
                               const std::vector<std::vector<double>>& shares,
                               const std::vector<Exact>& exact, std::uint32_t first, std::uint32_t last) {
    PlottedValues values{{QStringLiteral("k")}, {}};
    for (const Frequencies& sample : simulated)
        values.columns << sample.name;
    for (const Exact& distribution : exact)
        values.columns << distribution.name;
    for (std::uint32_t k = first; k <= last; ++k) {
        QStringList row{QString::number(k)};
        for (const std::vector<double>& sampleShares : shares)
            row << ValueText(sampleShares[k - first]);
        for (const Exact& distribution : exact)
            row << ValueText(k < distribution.probabilities.size()
                                 ? static_cast<double>(distribution.probabilities[k])
                                 : 0);
        values.rows.append(row);
    }
    SetValues(std::move(values));
}

void SimulationChart::ShowBars(const QString& title, const std::vector<Frequencies>& simulated,
                               const std::vector<Exact>& exact, std::uint32_t first, std::uint32_t last) {
    Clear();
    QChart* chart = this->chart();
    QValueAxis* xAxis = AddAxis(chart, Qt::AlignBottom);
    QValueAxis* yAxis = AddAxis(chart, Qt::AlignLeft);
    // Beyond kMostBars values of k, each sample is drawn as a line through (k, share) instead of
    // as rectangles. The unsigned difference presumes first ≤ last.
    const bool bars = last - first <= kMostBars;
    // Side by side when there are two samples, so that each bar is seen whole.
    const double width = 0.8 / static_cast<double>(std::max<std::size_t>(1, simulated.size()));
    double top = 0;
    // Each sample's relative frequency of k = first … last, for its bars and its listed values.
    std::vector<std::vector<double>> shares;
    for (std::size_t s = 0; s < simulated.size(); ++s) {
        const Counts& counts = *simulated[s].counts;
        // The sum is taken as std::uint64_t because of the initial value.
        const double total =
            static_cast<double>(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}));
        std::vector<double>& sampleShares = shares.emplace_back();
        QList<QPointF> outline;
        for (std::uint32_t k = first; k <= last; ++k) {
            // A share is stored for every k, even past the counts or with no draws, so that the
            // list has exactly last − first + 1 entries. Only ks inside the counts are drawn and
            // raise `top`.
            const double share = k < counts.size() && total > 0 ? static_cast<double>(counts[k]) / total : 0;
            sampleShares.push_back(share);
            if (k >= counts.size())
                continue;
            top = std::max(top, share);
            const double left = k - 0.4 + width * static_cast<double>(s);
            // Each bar adds four points: up from the baseline, across the top, and down again.
            // Consecutive bars thus form a single line, which the area series fills down to zero.
            if (bars)
                outline << QPointF(left, 0) << QPointF(left, share) << QPointF(left + width, share)
                        << QPointF(left + width, 0);
            else
                outline << QPointF(k, share);
        }
        auto* upper = new QLineSeries(chart);
        upper->replace(outline);
        auto* area = new QAreaSeries(upper);
        area->setName(simulated[s].name);
        area->setBrush(s % 2 == 0 ? QBrush(kBarColours[0]) : HatchedBrush(kBarColours[1], Qt::FDiagPattern));
        area->setBorderColor(kBarColours[s % 2].darker(130));
        chart->addSeries(area);
    }
    for (std::size_t e = 0; e < exact.size(); ++e) {
        auto* points = new QScatterSeries(chart);
        points->setName(exact[e].name);
        // Large markers are used only for bars over at most 60 values of k; denser charts get
        // small ones.
        points->setMarkerSize(bars && last - first <= 60 ? 8 : 4);
        points->setColor(kPointColours[e % 2]);
        points->setBorderColor(kPointColours[e % 2]);
        for (std::uint32_t k = first; k <= last && k < exact[e].probabilities.size(); ++k) {
            const double p = static_cast<double>(exact[e].probabilities[k]);
            top = std::max(top, p);
            // Over its own bar where each sample has its distribution, else over k.
            const double x =
                exact.size() == simulated.size() ? k - 0.4 + width * (static_cast<double>(e) + 0.5) : k;
            points->append(x, p);
        }
        chart->addSeries(points);
    }
    // This comes after every addSeries, because a series can only be attached to axes once both
    // are in the chart.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    // The 0,6 margin on each side keeps the outermost bars, which reach k ± 0,4, whole.
    SetWholeNumberAxis(xAxis, first - 0.6, last + 0.6);
    // The y axis runs 10 % above the highest share or probability. If nothing is positive, it runs
    // up to 1, which avoids an empty range.
    yAxis->setRange(0, top > 0 ? top * 1.1 : 1);
    ListBars(simulated, shares, exact, first, last);
    chart->setTitle(title);
    setAccessibleDescription(title);
}

void SimulationChart::ShowFrequencyLine(const QString& title, const QString& shareName,
                                        const FrequencyTrace& trace, Extended exact,
                                        const QString& exactName) {
    Clear();
    QChart* chart = this->chart();
    QValueAxis* xAxis = AddAxis(chart, Qt::AlignBottom);
    QValueAxis* yAxis = AddAxis(chart, Qt::AlignLeft);
    const double p = static_cast<double>(exact);
    auto* upper = new QLineSeries(chart);
    auto* lower = new QLineSeries(chart);
    auto* share = new QLineSeries(chart);
    // Both limits start at p, so the exact line is always in view.
    double low = p, high = p;
    for (std::size_t i = 0; i < trace.trials.size(); ++i) {
        const double t = static_cast<double>(trace.trials[i]);
        // Worked example: p = 0,5 at t = 100 gives √(0,25/100) = 0,05, a half-width of 0,098, and
        // a band of 0,402 … 0,598. The drawn band is clamped to 0 … 1.
        const double half = 1.96 * std::sqrt(p * (1 - p) / t);
        const double h = static_cast<double>(trace.hits[i]) / t;
        upper->append(t, std::min(1.0, p + half));
        lower->append(t, std::max(0.0, p - half));
        share->append(t, h);
        // The first trials swing between 0 and 1; the axis follows the run from its hundredth
        // part on (the tenth trial at least), so that the band stays readable.
        if (t >= std::max(10.0, static_cast<double>(trace.trials.back()) / 100)) {
            low = std::min({low, h, p - half});
            high = std::max({high, h, p + half});
        }
    }
    auto* band = new QAreaSeries(upper, lower);
    band->setName(QStringLiteral("95-%-Band"));
    band->setColor(chartcolour::kSkyBlue.lighter(150));
    band->setBorderColor(chartcolour::kSkyBlue);
    chart->addSeries(band);
    share->setName(shareName);
    share->setPen(QPen(chartcolour::kVermillion, 1.5));
    chart->addSeries(share);
    // An empty trace still gets an axis of width 1, and the exact line spans it.
    const double end = trace.trials.empty() ? 1 : static_cast<double>(trace.trials.back());
    auto* line = new QLineSeries(chart);
    line->setName(exactName);
    line->setPen(QPen(palette().color(QPalette::Text), 1.5, Qt::DashLine));
    DrawInInk(line);
    line->append(0, p);
    line->append(end, p);
    chart->addSeries(line);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
    }
    SetWholeNumberAxis(xAxis, 0, end);
    // Worked example: low 0,40 and high 0,60 give a margin of 0,02, so the axis shows 0,38 … 0,62.
    // The axis limits are clamped to 0 … 1.
    const double margin = std::max(0.01, (high - low) * 0.1);
    yAxis->setRange(std::max(0.0, low - margin), std::min(1.0, high + margin));
    // The list shows the share line, point by point, with the trials as its first column.
    SetValues(QStringLiteral("Versuche"), *share);
    chart->setTitle(title);
    setAccessibleDescription(title);
}

void SimulationChart::ShowNothing(const QString& note) {
    Clear();
    SetValues({});
    chart()->setTitle(note);
    setAccessibleDescription(note);
}

} // namespace stochalon
