// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's experiment "Ziehen mit und ohne Zurücklegen": n balls drawn from
// an urn of N, M of them marked, again and again, once putting each ball back and once
// keeping it out; the marked balls drawn against the binomial and the hypergeometric
// distribution.

#include "dialogs/simulationexperiment.h"

namespace stochalon {

class UrnSimulationPage : public SimulationExperimentPage {
    Q_OBJECT

  public:
    explicit UrnSimulationPage(QWidget* parent = nullptr);

    QString Title() const override { return QStringLiteral("Ziehen mit und ohne Zurücklegen"); }
    void Recompute() override;
    void Simulate(Seed seed) override;

    NotedField balls, marked, drawn, repetitions;
    QLabel* muResult;
    QLabel* sigmaWithResult;
    QLabel* sigmaWithoutResult;
    QLabel* meanWithResult;
    QLabel* meanWithoutResult;
    QLabel* extentResult;

  private:
    std::uint32_t balls_ = 0, marked_ = 0, drawn_ = 0;
    std::uint64_t repetitions_ = 0;
};

} // namespace stochalon
