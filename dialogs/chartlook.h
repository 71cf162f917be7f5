// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The one look of the binomial window's charts, and their numbers written as the user
// writes them.

#include <QLocale>

class QChartView;
class QValueAxis;

namespace stochalon {

// Gives `view` the look of every chart of the window: smooth lines, the program's fonts, the
// legend below, narrow margins, numbers written by the chart's locale, a white background.
void SetUpChartView(QChartView* view);

// Gives a probability axis the range 0 … 1 with ticks every `tickInterval`, and a little room
// beyond either end, so that a point marked at 0 or 1 shows whole.
void SetProbabilityRange(QValueAxis* axis, double tickInterval);

// A step of whole numbers, 1, 2 or 5 times a power of ten, that gives about ten labels over
// `span`: the ticks of an axis of k.
double TickStep(double span);

// Dims the chart's background, as a chart without usable inputs shows, or lights it again.
void SetChartDimmed(QChartView* view, bool dimmed);

// The locale of a chart's numbers: the user's decimal separator and no grouping ("15000",
// not "15.000").
QLocale ChartLocale(char decimalSeparator);

} // namespace stochalon
