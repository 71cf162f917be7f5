// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's experiment "Test simulieren": M samples of size n under a true p,
// each judged by the rejection region of the binomial window's test page (n, p₀, α, side);
// the share of rejections beside its exact probability, α when p = p₀ and the power
// otherwise, and that probability's 95 % band.

#include "core/hypothesistest.h"
#include "dialogs/simulationexperiment.h"

class QComboBox;

namespace stochalon {

class TestSimulationPage : public SimulationExperimentPage {
    Q_OBJECT

  public:
    explicit TestSimulationPage(QWidget* parent = nullptr);

    QString Title() const override { return QStringLiteral("Test simulieren"); }
    void Recompute() override;
    void Simulate(Seed seed) override;

    NotedField n, p0, alpha;
    QComboBox* sideChoice; // links, rechts, beidseitig, as TestSide counts
    NotedField p, repetitions;
    QLabel* regionResult;
    QLabel* exactResult;
    QLabel* bandResult;
    QLabel* rejectionsResult;
    QLabel* shareResult;
    QLabel* extentResult;

  private:
    HypothesisTest test_;
    ExactProbability p_ = 0;
    Extended exact_ = 0;
    std::uint64_t repetitions_ = 0;
};

} // namespace stochalon
