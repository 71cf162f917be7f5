// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The one look of the binomial window's charts, and their numbers written as the user
// writes them.

#include <QLocale>

class QChartView;

namespace stochalon {

// Gives `view` the look of every chart of the window: smooth lines, the program's fonts, the
// legend below, narrow margins, numbers written by the chart's locale.
void SetUpChartView(QChartView* view);

// The locale of a chart's numbers: the user's decimal separator and no grouping ("15000",
// not "15.000").
QLocale ChartLocale(char decimalSeparator);

} // namespace stochalon
