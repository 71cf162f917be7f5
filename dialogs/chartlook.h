// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The one look of the binomial window's charts, and their numbers written as the user
// writes them.

#include <QLocale>

class QAreaSeries;
class QChart;
class QChartView;
class QColor;
class QString;
class QValueAxis;

namespace stochalon {

// Gives `view` the look of every chart of the window: smooth lines, the program's fonts, the
// legend below, narrow margins, numbers written by the chart's locale, a white background.
void SetUpChartView(QChartView* view);

// Gives a probability axis the range 0 … 1 with ticks every `tickInterval`, and a little room
// beyond either end, so that a point marked at 0 or 1 shows whole.
void SetProbabilityRange(QValueAxis* axis, double tickInterval);

// Dims the chart's background, as a chart without usable inputs shows, or lights it again.
void SetChartDimmed(QChartView* view, bool dimmed);

// Adds to `chart` an area below a line, filled with `colour` and outlined a little darker:
// the bars of a distribution as their outline draws them.
QAreaSeries* AddFilledArea(QChart* chart, const QString& name, const QColor& colour);

// Adds an x axis below and a y axis on the left to `chart` and attaches every series it has.
struct ChartAxes {
    QValueAxis* x;
    QValueAxis* y;
};
ChartAxes AddValueAxes(QChart* chart);

// The locale of a chart's numbers: the user's decimal separator and no grouping ("15000",
// not "15.000").
QLocale ChartLocale(char decimalSeparator);

} // namespace stochalon
