// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The chart of the "Mindestens" page: P(X ≥ k) (or P(X ≤ k)) over the number of trials n,
// the Mindestwahrscheinlichkeit β as a line, and the answer n marked on the curve. Without usable inputs it
// keeps its room, empty and dimmed.

#include "core/minimumtrials.h"
#include "dialogs/plottedchart.h"

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace stochalon {

class TrialsChart : public PlottedChart {
    Q_OBJECT

  public:
    explicit TrialsChart(QWidget* parent = nullptr);

    // Draws the curve around the answer, where it rises or falls (from n = 0 to the search's
    // end when it found none), for valid inputs and the answer found for them.
    void Show(TrialsQuestion question, Extended p, std::uint32_t k, Extended beta, const TrialsAnswer& answer,
              char decimalSeparator);

    // Clears the chart and dims it.
    void ShowUnusable();
    bool IsUnusable() const;

    QLineSeries* curve;
    QLineSeries* levelLine;
    QScatterSeries* answerPoint; // empty when no n was found
    QValueAxis* trialsAxis;
    QValueAxis* probabilityAxis;

  private:
    // Shows the axes and the legend on the usual background, or hides them on a dimmed one.
    void SetUsable(bool usable);
};

} // namespace stochalon
