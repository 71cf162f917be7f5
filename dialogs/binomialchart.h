// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The chart of the binomial distribution: a bar of P(X = k) for every visible k, the bars
// of [a, b] and of the rejection region in colours of their own, μ as a dashed line and,
// on request, the distribution function F(k) as a step line on a second axis. Without a
// distribution to draw it shows nothing of what it showed before: it is dimmed, with a note
// why.

#include "core/binomialrange.h"
#include "dialogs/plottedchart.h"

#include <QColor>

#include <optional>
#include <vector>

class QAreaSeries;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace stochalon {
class BarsItem;
}

namespace stochalon {

// What the chart marks besides the bars.
struct ChartMarks {
    std::optional<BarRange> interval; // [a, b]
    std::vector<BarRange> rejection;  // up to two sides
    Extended mean = 0;
};

// The colours a bar can have.
enum class BarGroup { Other, Interval, Rejection, Both };

class BinomialChart : public PlottedChart {
    Q_OBJECT

  public:
    explicit BinomialChart(QWidget* parent = nullptr);

    // Draws the distribution from its visible bars under `title` (lines apart by "\n").
    void Show(const std::vector<Bar>& bars, const ChartMarks& marks, const QString& title,
              char decimalSeparator);
    // Clears the chart and dims it, with `note` in its middle.
    void ShowUnusable(const QString& note);
    bool IsUnusable() const;
    void SetCumulativeVisible(bool visible);

    static QColor ColorOf(BarGroup group);
    // The bars' fill: their colour, hatched where they are marked.
    static QBrush BrushOf(BarGroup group);
    // The k whose bars are drawn in the colour of `group`, and the height of the bar of k.
    std::vector<std::uint32_t> BarsIn(BarGroup group) const;
    double HeightOf(std::uint32_t k) const;

    // The legend's entries of the bars: outside [a, b] and the rejection region, in [a, b]
    // only, in the rejection region only, in both. The bars themselves are one item that
    // draws them all: a series of its own per colour would take the chart library tens of
    // milliseconds to lay out at a few hundred bars, too slow to follow the typing.
    QAreaSeries* otherLegend;
    QAreaSeries* intervalLegend;
    QAreaSeries* rejectionLegend;
    QAreaSeries* bothLegend;
    QLineSeries* meanLine;
    QLineSeries* cumulativeLine;
    QValueAxis* kAxis;
    QValueAxis* probabilityAxis;
    QValueAxis* cumulativeAxis;
    QGraphicsSimpleTextItem* unusableNote;

  private:
    QAreaSeries* AddLegendEntry(const QString& name, BarGroup group);
    // How the values' table names the bars of `group`.
    QString MarkOf(BarGroup group) const;
    void ShowLegendOnlyForDrawnBars();
    // Shows the axes and the legend, or hides them, the note and the dimmed background
    // the other way round.
    void SetUsable(bool usable);
    void PlaceNote();

    BarsItem* bars_;
};

} // namespace stochalon
