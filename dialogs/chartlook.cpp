// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartlook.h"

#include "platform/contrast.h"
#include "platform/uifont.h"
#include "platform/zoom.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPixmap>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

// Property names. kInk marks a series whose pen ColourChart sets to the palette's text colour.
// kDimmed is set on the view and makes ColourChart choose the disabled window brush as the
// background.
constexpr const char* kInk = "stochalon.ink";
constexpr const char* kDimmed = "stochalon.dimmed";

// Keys for DesignOf, one for each kind of value ScaleChart zooms: fonts, title fonts, pen widths
// and marker sizes.
constexpr const char* kDesignFont = "stochalon.designFont";
constexpr const char* kDesignTitleFont = "stochalon.designTitleFont";
constexpr const char* kDesignPenWidth = "stochalon.designPenWidth";
constexpr const char* kDesignMarkerSize = "stochalon.designMarkerSize";
// The key under which a text item of the chart keeps its font of the design.
constexpr int kDesignFontKey = 0;

// The width is the DesignOf value for kDesignPenWidth times percent / 100. For example, 1.5 at 200
// % gives 3.0. Colour and dashes stay as in the pen passed in.
QPen ZoomedPen(QObject* owner, QPen pen, int percent) {
    pen.setWidthF(DesignOf(owner, kDesignPenWidth, pen.widthF()) * percent / 100.0);
    return pen;
}

// Colours a chart from its view's palette when it is shown, when its series and axes are
// there, and whenever the desktop's colours change.
class ChartColours : public QObject {
  public:
    // Parented to the view, so it is deleted with it.
    explicit ChartColours(QChartView* view) : QObject(view), view_(view) { view->installEventFilter(this); }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Returning false lets every event go on to the view as well.
        if (event->type() == QEvent::Show || event->type() == QEvent::PaletteChange)
            ColourChart(view_, view_->palette());
        return false;
    }

  private:
    QChartView* view_;
};

} // namespace

// The ChartColours filter is owned by the view. The last step, SetChartDimmed(false), stores the
// property and also colours the chart for the first time.
void SetUpChartView(QChartView* view) {
    new ChartColours(view);
    view->setRenderHint(QPainter::Antialiasing);
    QChart* chart = view->chart();
    chart->setLocalizeNumbers(true);
    chart->setTitleFont(UiFont(kFormFontPixels + 1));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(UiFont(kSmallFontPixels));
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Room for the title, the axes' labels and the legend; a chart below it cuts them.
    view->setMinimumSize(380, 300);
    SetChartDimmed(view, false);
}

// Ticks are anchored at 0, so with an interval of 0.2 the labels fall on 0, 0.2, … 1.0 while the
// range reaches 0.03 past both ends.
void SetProbabilityRange(QValueAxis* axis, double tickInterval) {
    // Half a point's marker at the charts' usual heights.
    constexpr double kMargin = 0.03;
    axis->setRange(-kMargin, 1 + kMargin);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(tickInterval);
    axis->setLabelFormat(QStringLiteral("%.1f"));
}

// Aims at about ten ticks, never closer than 1 apart. For a span of 37, raw is 3.7 and power is 1,
// so the step is 5. For 250, raw is 25 and power is 10, giving 50. For a raw of 7 none of 1, 2, 5
// reaches it, so the step is 10.
double TickStep(double span) {
    const double raw = std::max(1.0, span / 10);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

// The property is stored before recolouring, because ColourChart reads it from the view.
void SetChartDimmed(QChartView* view, bool dimmed) {
    view->setProperty(kDimmed, dimmed);
    ColourChart(view, view->palette());
}

QBrush HatchedBrush(const QColor& fill, Qt::BrushStyle hatch) {
    // A tile of the fill with the hatch over it, so that one brush draws both, in the bars
    // and in the legend alike.
    constexpr int kTile = 8;
    QPixmap tile(kTile, kTile);
    tile.fill(fill);
    QPainter painter(&tile);
    // A light fill gets a dark translucent hatch and a dark fill a light one, so the lines stay
    // visible on every colour.
    const bool lightFill = fill.lightnessF() > 0.45;
    painter.fillRect(tile.rect(),
                     QBrush(lightFill ? QColor(0, 0, 0, 170) : QColor(255, 255, 255, 190), hatch));
    painter.end();
    return QBrush(tile);
}

// Only marks the series; the colour is applied by the next ColourChart.
void DrawInInk(QAbstractSeries* series) {
    series->setProperty(kInk, true);
}

// Base and Text are set explicitly because ColourChart takes the background from Base and the ink
// from Text.
QPalette PaperPalette() {
    QPalette paper(Qt::black, Qt::white);
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    return paper;
}

void ColourChart(QChartView* view, const QPalette& palette) {
    QChart* chart = view->chart();
    const QColor ink = palette.color(QPalette::Active, QPalette::Text);
    const QColor background = palette.color(QPalette::Active, QPalette::Base);
    const bool dimmed = view->property(kDimmed).toBool();
    // A dimmed chart takes the disabled Window brush instead of the Base colour.
    chart->setBackgroundBrush(dimmed ? palette.brush(QPalette::Disabled, QPalette::Window)
                                     : QBrush(background));
    chart->setTitleBrush(ink);
    chart->legend()->setLabelColor(ink);
    // The Midlight colour is passed to Readable together with the background, the ink and 1.5.
    const QColor gridLines =
        Readable(palette.color(QPalette::Active, QPalette::Midlight), background, ink, 1.5);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsBrush(ink);
        axis->setTitleBrush(ink);
        axis->setLinePenColor(ink);
        axis->setGridLineColor(gridLines);
    }
    for (QAbstractSeries* series : chart->series()) {
        if (!series->property(kInk).toBool())
            continue;
        // QScatterSeries is itself a QXYSeries, so it must be tested first. It only gets its
        // border inked, not a pen.
        if (auto* scatter = qobject_cast<QScatterSeries*>(series)) {
            scatter->setBorderColor(ink);
        } else if (auto* line = qobject_cast<QXYSeries*>(series)) {
            QPen pen = line->pen();
            pen.setColor(ink);
            line->setPen(pen);
            // The legend's markers are given the same pen so that their short lines match the
            // series.
            for (QLegendMarker* marker : chart->legend()->markers(line))
                marker->setPen(pen);
        }
    }
}

// Each font, pen width and marker size is taken through DesignOf before zooming, rather than
// zooming the current value.
void ScaleChart(QChartView* view, int percent) {
    QChart* chart = view->chart();
    chart->setTitleFont(ZoomedFont(DesignOf(chart, kDesignTitleFont, chart->titleFont()), percent));
    QLegend* legend = chart->legend();
    legend->setFont(ZoomedFont(DesignOf(legend, kDesignFont, legend->font()), percent));
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setTitleFont(ZoomedFont(DesignOf(axis, kDesignTitleFont, axis->titleFont()), percent));
        axis->setLabelsFont(ZoomedFont(DesignOf(axis, kDesignFont, axis->labelsFont()), percent));
    }
    for (QAbstractSeries* series : chart->series()) {
        if (auto* scatter = qobject_cast<QScatterSeries*>(series))
            scatter->setMarkerSize(DesignOf(scatter, kDesignMarkerSize, scatter->markerSize()) * percent /
                                   100.0);
        else if (auto* line = qobject_cast<QXYSeries*>(series))
            line->setPen(ZoomedPen(line, line->pen(), percent));
        else if (auto* area = qobject_cast<QAreaSeries*>(series))
            area->setPen(ZoomedPen(area, area->pen(), percent));
    }
    // Notes written into the chart, such as why it shows nothing.
    for (QGraphicsItem* item : chart->childItems()) {
        // The first call stores the item's font under kDesignFontKey; later calls always zoom from
        // that stored font.
        if (auto* text = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item)) {
            if (!text->data(kDesignFontKey).isValid())
                text->setData(kDesignFontKey, text->font());
            text->setFont(ZoomedFont(text->data(kDesignFontKey).value<QFont>(), percent));
        }
    }
}

QAreaSeries* AddFilledArea(QChart* chart, const QString& name, const QBrush& fill, const QColor& border) {
    // Only an upper series is given, so the area is filled down to the axis. The line series is
    // parented to the chart.
    auto* area = new QAreaSeries(new QLineSeries(chart));
    area->setName(name);
    area->setBrush(fill);
    area->setBorderColor(border);
    chart->addSeries(area);
    return area;
}

void SetAreaPoints(QAreaSeries* area, const QList<QPointF>& points) {
    area->upperSeries()->replace(points);
    // Opacity 0 hides an area without points.
    area->setOpacity(points.isEmpty() ? 0 : 1);
}

// The tops must be sorted by x. Example with tops (0, a) and (1, b), halfWidth 0.4 and few bars:
// (−0.4, a), (0.4, a), (0.4, 0), (0.6, 0), (0.6, b), (1.4, b). In a joined run, each inner bar
// adds only its top point.
QList<QPointF> BarsOutline(const QList<QPointF>& tops, double halfWidth) {
    // Neighbours nearer than this are joined; every bar stands alone up to kMostOutlinedBars.
    const double widestJoined =
        tops.size() <= kMostOutlinedBars ? 0 : (tops.back().x() - tops.front().x()) / kMostOutlinedBars;
    // The area closes itself down to the axis after the last point and back to the first, so
    // the outline's ends need no point on it.
    QList<QPointF> outline;
    for (qsizetype i = 0; i < tops.size(); ++i) {
        const QPointF top = tops[i];
        const bool first = i == 0, last = i + 1 == tops.size();
        const bool opens = first || top.x() - tops[i - 1].x() > widestJoined;
        const bool closes = last || tops[i + 1].x() - top.x() > widestJoined;
        if (opens && !first)
            outline << QPointF(top.x() - halfWidth, 0);
        if (opens)
            outline << QPointF(top.x() - halfWidth, top.y());
        if (!opens && !closes)
            outline << top;
        if (closes)
            outline << QPointF(top.x() + halfWidth, top.y());
        if (closes && !last)
            outline << QPointF(top.x() + halfWidth, 0);
    }
    return outline;
}

ChartAxes AddValueAxes(QChart* chart) {
    // Attaches only the series already added to the chart, so series must be added before this is
    // called.
    const ChartAxes axes{new QValueAxis, new QValueAxis};
    chart->addAxis(axes.x, Qt::AlignBottom);
    chart->addAxis(axes.y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axes.x);
        series->attachAxis(axes.y);
    }
    return axes;
}

// A ',' separator selects German number formatting, any other the C locale. Group separators are
// left out, so 1000 never reads as "1.000".
QLocale ChartLocale(char decimalSeparator) {
    QLocale locale = decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace stochalon
