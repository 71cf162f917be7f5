// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's experiment "Gesetz der großen Zahlen": one chain of m Bernoulli
// trials, the relative frequency of successes after each trial as a line approaching p,
// inside the band p ± 1,96·√(p(1 − p)/n) that narrows as the trials n grow.

#include "dialogs/simulationexperiment.h"

namespace stochalon {

class LargeNumbersPage : public SimulationExperimentPage {
    Q_OBJECT

  public:
    explicit LargeNumbersPage(QWidget* parent = nullptr);

    QString Title() const override { return QStringLiteral("Gesetz der großen Zahlen"); }
    void Recompute() override;
    void Simulate(Seed seed) override;

    NotedField p, length;
    QLabel* bandResult;
    QLabel* shareResult;
    QLabel* extentResult;

  private:
    ExactProbability p_ = 0;
    std::uint32_t length_ = 0;
};

} // namespace stochalon
