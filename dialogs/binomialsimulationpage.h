// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's experiment "Binomialverteilung simulieren": M repetitions of
// X ~ B(n, p), their relative frequencies under the exact probabilities, the sample's mean
// and standard deviation beside μ and σ.

#include "dialogs/simulationexperiment.h"

namespace stochalon {

class BinomialSimulationPage : public SimulationExperimentPage {
    Q_OBJECT

  public:
    explicit BinomialSimulationPage(QWidget* parent = nullptr);

    QString Title() const override { return QStringLiteral("Binomialverteilung simulieren"); }
    void Recompute() override;
    void Simulate(Seed seed) override;

    NotedField n, p, repetitions;
    QLabel* muResult;
    QLabel* sigmaResult;
    QLabel* meanResult;
    QLabel* deviationResult;
    QLabel* extentResult;

  private:
    std::uint32_t n_ = 0;
    ExactProbability p_ = 0;
    std::uint64_t repetitions_ = 0;
};

} // namespace stochalon
