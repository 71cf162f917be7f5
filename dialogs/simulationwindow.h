// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window "Simulation" (Strg+F12): random experiments beside their exact values, so that
// students see both agree. A choice of the experiment, its page (dialogs/simulationexperiment),
// the Startwert, which every run shows and which can be typed to repeat a run, and the
// buttons that start and stop a run; a run longer than a moment shows its progress.

#include "core/simulationrun.h"
#include "dialogs/notedfield.h"

#include <QDialog>
#include <QElapsedTimer>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

namespace stochalon {

class SimulationExperimentPage;

class SimulationWindow : public QDialog {
    Q_OBJECT

  public:
    explicit SimulationWindow(QWidget* parent = nullptr);

    // A run shows its progress once it has taken this long.
    static constexpr qint64 kProgressAfterMs = 200;

    QComboBox* experimentChoice;
    QStackedWidget* experimentPages;
    std::vector<SimulationExperimentPage*> experiments; // in the choice's order
    QLineEdit* seedField;
    QLabel* seedNote;
    QPushButton* startButton;
    QPushButton* stopButton;
    QProgressBar* progress;

    SimulationExperimentPage* Current() const;
    // Starts a run of the current experiment from the typed Startwert, or from a fresh one,
    // which the field then shows.
    void Start();

  protected:
    void reject() override;

  private:
    void ShowSeedNote();
    void RunningChanged(bool running);
    void Progressed(std::uint64_t done, std::uint64_t total);

    QElapsedTimer runTime_;
};

} // namespace stochalon
