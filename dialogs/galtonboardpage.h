// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's experiment "Galtonbrett": balls falling through n rows of pins,
// right with probability p at each, animated at 60 frames a second for a projector in class:
// a speed, a pause and single steps; the bins fill towards the binomial distribution drawn
// over them. The balls' ways come from the Startwert, so a paused, stepped or hurried run
// fills the bins as an unbroken one does.

#include "core/galtonboard.h"
#include "dialogs/simulationexperiment.h"

#include <QTimer>

#include <chrono>
#include <optional>

class QSlider;

namespace stochalon {

class GaltonBoardView;

class GaltonBoardPage : public SimulationExperimentPage {
    Q_OBJECT

  public:
    explicit GaltonBoardPage(QWidget* parent = nullptr);

    QString Title() const override { return QStringLiteral("Galtonbrett"); }
    void Recompute() override;
    void Simulate(Seed seed) override;
    void RequestStop() override;

    // The rows a ball falls in a second at each of the speed's settings 1 … 10.
    static double RowsPerSecond(int speed);

    NotedField rows, p, balls;
    QSlider* speed;
    QPushButton* pauseButton; // checkable: down while paused
    QPushButton* stepButton;
    GaltonBoardView* view;
    QLabel* muResult;
    QLabel* sigmaResult;
    QLabel* meanResult;
    QLabel* extentResult;
    QTimer frameTimer;

    const std::optional<GaltonBoard>& Board() const { return board_; }

  private:
    // One frame: the balls move on by the rows the speed gives for the frame's time.
    void Frame();
    // Moves every ball one row on and shows the board.
    void Step();
    // Shows the bins' results and the chart; at the end of the run also its end.
    void ShowBins();
    void Finish();

    std::uint32_t rows_ = 0;
    ExactProbability p_ = 0;
    std::uint64_t balls_ = 0;
    std::optional<GaltonBoard> board_;
    double phase_ = 0; // how far the balls are between two rows
    std::chrono::steady_clock::time_point lastFrame_;
};

} // namespace stochalon
