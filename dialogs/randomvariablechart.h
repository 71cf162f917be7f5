// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The histogram of the window "Zufallsgröße": a bar at each value x as high as P(X = x), or
// as the relative frequency of observed data, with E(X) (of data, the mean x̄) as a solid line
// and E(X) − σ and E(X) + σ as dashed lines, so that the spread shows against the bars.

#include "core/checked.h"
#include "dialogs/plottedchart.h"

#include <vector>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace stochalon {

class RandomVariableChart : public PlottedChart {
    Q_OBJECT

  public:
    explicit RandomVariableChart(QWidget* parent = nullptr);

    // Draws the bars of `values` with the heights `heights` (which add up to 1), and the mean
    // with the band mean ± sigma. `counts` names the bars as relative frequencies.
    void Show(const std::vector<Extended>& values, const std::vector<Extended>& heights, Extended mean,
              Extended sigma, bool counts, char decimalSeparator);
    // Clears the chart, with `note` as its title.
    void ShowUnusable(const QString& note);

    QAreaSeries* bars;
    QLineSeries* meanLine;
    QLineSeries* lowLine;
    QLineSeries* highLine;
    QValueAxis* xAxis;
    QValueAxis* yAxis;
};

} // namespace stochalon
