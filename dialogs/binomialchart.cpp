// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/binomialchart.h"

#include "core/numbertext.h"
#include "dialogs/chartlook.h"
#include "platform/uifont.h"

#include <QAreaSeries>
#include <QChart>
#include <QGraphicsItem>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stochalon {

QColor BinomialChart::ColorOf(BarGroup group) {
    switch (group) {
    case BarGroup::Other:
        return chartcolour::kGrey;
    case BarGroup::Interval:
        return chartcolour::kBlue;
    case BarGroup::Rejection:
        return chartcolour::kVermillion;
    case BarGroup::Both:
        return chartcolour::kReddishPurple;
    }
    return {};
}

QBrush BinomialChart::BrushOf(BarGroup group) {
    // [a, b] hatched one way, the rejection region the other, both crossed: the marks tell
    // the regions apart in greyscale too.
    switch (group) {
    case BarGroup::Other:
        return ColorOf(group);
    case BarGroup::Interval:
        return HatchedBrush(ColorOf(group), Qt::FDiagPattern);
    case BarGroup::Rejection:
        return HatchedBrush(ColorOf(group), Qt::BDiagPattern);
    case BarGroup::Both:
        return HatchedBrush(ColorOf(group), Qt::DiagCrossPattern);
    }
    return {};
}

// The bars, drawn as rectangles in the chart's plot area after its axes: above the grid,
// below μ and F(k).
class BarsItem : public QGraphicsItem {
  public:
    struct Drawn {
        std::uint32_t k;
        double height;
        BarGroup group;
    };

    BarsItem(QChart* chart, QAbstractSeries* reference)
        : QGraphicsItem(chart), chart_(chart), reference_(reference) {
        // Above the axes' grid (z 2 and 3), below the series (z 4).
        setZValue(3.5);
        QObject::connect(chart, &QChart::plotAreaChanged, chart, [this] { prepareGeometryChange(); });
    }

    void Set(std::vector<Drawn> bars, double halfWidth) {
        bars_ = std::move(bars);
        halfWidth_ = halfWidth;
        prepareGeometryChange();
        update();
    }
    const std::vector<Drawn>& Bars() const { return bars_; }

    QRectF boundingRect() const override { return chart_->plotArea(); }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        painter->save();
        painter->setClipRect(chart_->plotArea());
        // Whole pixels, so that bars that touch share their edges instead of leaving the
        // seams of two half-covered pixels.
        painter->setRenderHint(QPainter::Antialiasing, false);
        for (const Drawn& bar : bars_) {
            const QPointF top = chart_->mapToPosition(QPointF(bar.k - halfWidth_, bar.height), reference_);
            const QPointF bottom = chart_->mapToPosition(QPointF(bar.k + halfWidth_, 0), reference_);
            const int left = qRound(top.x());
            const int right = std::max(qRound(bottom.x()), left + 1);
            painter->fillRect(QRect(QPoint(left, qRound(top.y())), QPoint(right - 1, qRound(bottom.y()))),
                              BinomialChart::BrushOf(bar.group));
        }
        painter->restore();
    }

  private:
    QChart* chart_;
    QAbstractSeries* reference_;
    std::vector<Drawn> bars_;
    double halfWidth_ = 0.4;
};

namespace {

// Up to this many bars stand apart; more bars touch, so that a thousand of them on a few
// hundred pixels still read as one shape instead of a moiré.
constexpr std::size_t kSeparateBarsUpTo = 80;

bool Contains(const BarRange& range, std::uint32_t k) {
    return range.first <= k && k <= range.last;
}

QValueAxis* Axis(const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->setTitleFont(UiFont(kFormFontPixels));
    axis->setLabelsFont(UiFont(kSmallFontPixels));
    return axis;
}

} // namespace

// Made with its chart: a view made without one makes a chart of its own, which setChart
// would release without deleting.
BinomialChart::BinomialChart(QWidget* parent) : PlottedChart(new QChart, parent) {
    SetUpChartView(this);
    QChart* chart = this->chart();

    kAxis = Axis(QStringLiteral("k (Anzahl der Treffer)"), "%.0f");
    kAxis->setTickType(QValueAxis::TicksDynamic);
    kAxis->setTickAnchor(0);
    probabilityAxis = Axis(QStringLiteral("P(X = k)"), "%.3g");
    cumulativeAxis = Axis(QStringLiteral("F(k) = P(X ≤ k)"), "%.1f");
    cumulativeAxis->setRange(0, 1);
    cumulativeAxis->setTickCount(6);
    // The grid follows the left axis only: the labels of both axes on one grid would
    // leave one of them between its lines.
    cumulativeAxis->setGridLineVisible(false);
    chart->addAxis(kAxis, Qt::AlignBottom);
    chart->addAxis(probabilityAxis, Qt::AlignLeft);
    chart->addAxis(cumulativeAxis, Qt::AlignRight);

    otherLegend = AddLegendEntry(QStringLiteral("P(X = k)"), BarGroup::Other);
    intervalLegend = AddLegendEntry(QStringLiteral("a ≤ k ≤ b"), BarGroup::Interval);
    rejectionLegend = AddLegendEntry(QStringLiteral("Ablehnungsbereich"), BarGroup::Rejection);
    bothLegend = AddLegendEntry(QStringLiteral("a ≤ k ≤ b im Ablehnungsbereich"), BarGroup::Both);

    meanLine = new QLineSeries;
    meanLine->setName(QStringLiteral("μ = n·p"));
    chart->addSeries(meanLine);
    meanLine->attachAxis(kAxis);
    meanLine->attachAxis(probabilityAxis);
    // Dashes short enough that the legend's short line shows two of them.
    QPen meanPen(palette().color(QPalette::Text), 1.5, Qt::CustomDashLine);
    meanPen.setDashPattern({3, 2});
    meanLine->setPen(meanPen);
    DrawInInk(meanLine);

    cumulativeLine = new QLineSeries;
    cumulativeLine->setName(QStringLiteral("F(k)"));
    chart->addSeries(cumulativeLine);
    cumulativeLine->attachAxis(kAxis);
    cumulativeLine->attachAxis(cumulativeAxis);
    cumulativeLine->setPen(QPen(chartcolour::kBluishGreen, 1.5));
    cumulativeLine->setVisible(false);
    // μ and F(k) appear in the legend as their lines, the bars as squares.
    for (QLineSeries* line : {meanLine, cumulativeLine})
        for (QLegendMarker* marker : chart->legend()->markers(line)) {
            marker->setShape(QLegend::MarkerShapeFromSeries);
            marker->setPen(line->pen());
        }

    bars_ = new BarsItem(chart, meanLine);

    unusableNote = new QGraphicsSimpleTextItem(chart);
    unusableNote->setFont(UiFont(kFormFontPixels + 1));
    unusableNote->setBrush(palette().color(QPalette::Disabled, QPalette::WindowText));
    unusableNote->setZValue(10);
    connect(chart, &QChart::geometryChanged, this, [this] { PlaceNote(); });
    SetUsable(true);
}

QAreaSeries* BinomialChart::AddLegendEntry(const QString& name, BarGroup group) {
    auto* series = new QAreaSeries(new QLineSeries(this));
    series->setName(name);
    series->setBrush(BrushOf(group));
    series->setBorderColor(ColorOf(group));
    chart()->addSeries(series);
    series->attachAxis(kAxis);
    series->attachAxis(probabilityAxis);
    return series;
}

std::vector<std::uint32_t> BinomialChart::BarsIn(BarGroup group) const {
    std::vector<std::uint32_t> ks;
    for (const BarsItem::Drawn& bar : bars_->Bars())
        if (bar.group == group)
            ks.push_back(bar.k);
    return ks;
}

double BinomialChart::HeightOf(std::uint32_t k) const {
    for (const BarsItem::Drawn& bar : bars_->Bars())
        if (bar.k == k)
            return bar.height;
    return 0;
}

void BinomialChart::Show(const std::vector<Bar>& bars, const ChartMarks& marks, const QString& title,
                         char decimalSeparator) {
    SetUsable(true);
    chart()->setLocale(ChartLocale(decimalSeparator));
    // The title is rich text to the chart.
    chart()->setTitle(title.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
    // What the chart shows, for a screen reader: the title says it.
    setAccessibleDescription(QString(title).replace(QLatin1Char('\n'), QStringLiteral("; ")));

    const double halfWidth = bars.size() <= kSeparateBarsUpTo ? 0.4 : 0.5;
    std::vector<BarsItem::Drawn> drawn;
    drawn.reserve(bars.size());
    PlottedValues values{{QStringLiteral("k"), QStringLiteral("P(X = k)"), QStringLiteral("P(X ≤ k)"),
                          QStringLiteral("markiert")},
                         {}};
    QList<QPointF> cumulative;
    Extended highest = 0;
    for (const Bar& bar : bars) {
        const bool inInterval = marks.interval && Contains(*marks.interval, bar.k);
        const bool inRejection = std::any_of(marks.rejection.begin(), marks.rejection.end(),
                                             [&](const BarRange& side) { return Contains(side, bar.k); });
        const BarGroup group = inInterval ? (inRejection ? BarGroup::Both : BarGroup::Interval)
                                          : (inRejection ? BarGroup::Rejection : BarGroup::Other);
        drawn.push_back({bar.k, static_cast<double>(bar.probability), group});
        values.rows.append({QString::number(bar.k), ValueText(static_cast<double>(bar.probability)),
                            ValueText(static_cast<double>(bar.cumulative)), MarkOf(group)});
        highest = std::max(highest, bar.probability);
        const auto f = static_cast<double>(bar.cumulative);
        cumulative << QPointF(bar.k - 0.5, f) << QPointF(bar.k + 0.5, f);
    }
    cumulativeLine->replace(cumulative);

    const double first = bars.empty() ? 0 : bars.front().k;
    const double last = bars.empty() ? 0 : bars.back().k;
    kAxis->setRange(first - 0.5, last + 0.5);
    kAxis->setTickInterval(TickStep(last - first + 1));
    probabilityAxis->setRange(0, static_cast<double>(highest) * 1.08);
    probabilityAxis->applyNiceNumbers();
    const auto mean = static_cast<double>(marks.mean);
    meanLine->replace({QPointF(mean, 0), QPointF(mean, probabilityAxis->max())});
    bars_->Set(std::move(drawn), halfWidth);
    ShowLegendOnlyForDrawnBars();
    SetValues(std::move(values));
}

QString BinomialChart::MarkOf(BarGroup group) const {
    // The legend's words for the marked bars; the others are not marked.
    switch (group) {
    case BarGroup::Interval:
        return intervalLegend->name();
    case BarGroup::Rejection:
        return rejectionLegend->name();
    case BarGroup::Both:
        return bothLegend->name();
    case BarGroup::Other:
        break;
    }
    return {};
}

void BinomialChart::ShowUnusable(const QString& note) {
    chart()->setTitle({});
    bars_->Set({}, 0.4);
    meanLine->clear();
    cumulativeLine->clear();
    unusableNote->setText(note);
    setAccessibleDescription(note);
    SetValues({});
    SetUsable(false);
}

bool BinomialChart::IsUnusable() const {
    return unusableNote->isVisible();
}

void BinomialChart::SetUsable(bool usable) {
    chart()->legend()->setVisible(usable);
    kAxis->setVisible(usable);
    probabilityAxis->setVisible(usable);
    cumulativeAxis->setVisible(usable && cumulativeLine->isVisible());
    SetChartDimmed(this, !usable);
    unusableNote->setVisible(!usable);
    PlaceNote();
}

void BinomialChart::PlaceNote() {
    const QRectF area = chart()->rect();
    const QRectF text = unusableNote->boundingRect();
    unusableNote->setPos(area.center() - text.center());
}

void BinomialChart::SetCumulativeVisible(bool visible) {
    cumulativeLine->setVisible(visible);
    cumulativeAxis->setVisible(visible && !IsUnusable());
}

void BinomialChart::ShowLegendOnlyForDrawnBars() {
    const std::pair<QAreaSeries*, BarGroup> entries[] = {{otherLegend, BarGroup::Other},
                                                         {intervalLegend, BarGroup::Interval},
                                                         {rejectionLegend, BarGroup::Rejection},
                                                         {bothLegend, BarGroup::Both}};
    for (const auto& [series, group] : entries) {
        const bool drawn =
            std::any_of(bars_->Bars().begin(), bars_->Bars().end(),
                        [group = group](const BarsItem::Drawn& bar) { return bar.group == group; });
        for (QLegendMarker* marker : chart()->legend()->markers(series))
            marker->setVisible(drawn);
    }
    // The legend lays its markers out anew only when told.
    chart()->legend()->layout()->invalidate();
}

} // namespace stochalon
