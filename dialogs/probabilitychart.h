// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The chart of the window "Wahrscheinlichkeitsrechner": the probability function as bars
// (discrete) or the density (continuous) over about μ ± 5σ (the whole support when it is
// small), the asked region shaded, μ as a dashed line and, on request, the density of the
// approximating normal distribution.

#include "core/probabilityquestion.h"
#include "dialogs/plottedchart.h"

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace stochalon {

class ProbabilityChart : public PlottedChart {
    Q_OBJECT

  public:
    explicit ProbabilityChart(QWidget* parent = nullptr);

    // Draws `distribution` with `shaded` marked; `normal` draws N(μ; σ²) over it.
    void Show(const Distribution& distribution, const std::vector<Piece>& shaded, bool normal,
              char decimalSeparator);
    // Clears the chart, with `note` as its title.
    void ShowUnusable(const QString& note);

    QAreaSeries* all;
    QAreaSeries* asked;
    QLineSeries* meanLine;
    QLineSeries* normalLine;
    QValueAxis* xAxis;
    QValueAxis* yAxis;
};

} // namespace stochalon
