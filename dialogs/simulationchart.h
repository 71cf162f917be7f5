// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's chart: what the run gave beside what theory says. Two shapes:
// relative frequencies as bars with the exact probabilities as points over them, and a
// relative frequency as the run went on, as a line beside its exact value and the 95 % band
// around it.

#include "core/binomialrange.h"
#include "core/simulation.h"
#include "dialogs/plottedchart.h"

#include <QString>

#include <vector>

namespace stochalon {

// P(X = k) of B(n, p) for k in `range`, zero elsewhere: the points a chart puts over the bars.
std::vector<Extended> ExactBinomial(std::uint32_t n, Extended p, BarRange range);

class SimulationChart : public PlottedChart {
    Q_OBJECT

  public:
    explicit SimulationChart(QWidget* parent = nullptr);

    // A sample's relative frequencies, as bars.
    struct Frequencies {
        QString name;
        const Counts* counts;
    };
    // A distribution's probabilities P(X = k), k = 0 …, as points.
    struct Exact {
        QString name;
        std::vector<Extended> probabilities;
    };
    // Bars and points over k = first … last, one bar colour and one point colour per series;
    // with as many distributions as samples, each distribution's points stand over its
    // sample's bars.
    void ShowBars(const QString& title, const std::vector<Frequencies>& simulated,
                  const std::vector<Exact>& exact, std::uint32_t first, std::uint32_t last);

    // The share of hits as the run went on, the exact probability `exact` as a line and the
    // band exact ± 1,96·√(exact·(1 − exact)/t) after t trials, which holds the share in about
    // 95 of 100 runs at every t.
    void ShowFrequencyLine(const QString& title, const QString& shareName, const FrequencyTrace& trace,
                           Extended exact, const QString& exactName);

    // An empty chart that says why.
    void ShowNothing(const QString& note);

  private:
    void Clear();
    // Lists the samples' `shares` of k = first … last and the exact probabilities for "Werte
    // als Tabelle".
    void ListBars(const std::vector<Frequencies>& simulated, const std::vector<std::vector<double>>& shares,
                  const std::vector<Exact>& exact, std::uint32_t first, std::uint32_t last);
};

} // namespace stochalon
