// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// One experiment of the Simulation window, a page of its own: its fields with notes, the
// exact values they give (which follow the typing), a run from a Startwert, and the chart
// of the run beside the exact values. The window around it chooses the page, holds the
// Startwert and the buttons that start and stop a run, and shows the progress.
//
// A run computes in the event handler that starts it and hands out the pending events now
// and then (Application::ProcessMessages), as the table's run does: the window repaints,
// and the stop button is heard.

#include "core/binomialrange.h"
#include "core/simulation.h"
#include "dialogs/computingpage.h"

#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace stochalon {

class SimulationChart;

class SimulationExperimentPage : public ComputingPage {
    Q_OBJECT

  public:
    // The experiment's name in the window's choice "Versuch".
    virtual QString Title() const = 0;
    // Whether every field is usable, as the last Recompute found.
    bool Usable() const { return usable_; }
    // Runs the experiment from `seed` and shows its outcome.
    virtual void Simulate(Seed seed) = 0;
    // Asks the run to stop where it is; what it has is shown, marked "unvollständig".
    virtual void RequestStop();
    bool Running() const { return running_; }

    SimulationChart* chart;
    QPushButton* saveButton;
    QPushButton* copyButton;

  signals:
    void usableChanged(bool usable);
    void runningChanged(bool running);
    // The run's progress, done of total draws.
    void progressed(std::uint64_t done, std::uint64_t total);

  protected:
    // `chartFile` names the chart's file as the save button proposes it.
    SimulationExperimentPage(QWidget* parent, const QString& chartFile);

    // The fields, above the results; the page's own controls may follow in `controls`. The
    // chart and its buttons stand in `chartColumn`, beside them.
    QGridLayout* fields;
    QVBoxLayout* controls;
    QVBoxLayout* chartColumn;

    // A field with its note, which is locked while a run goes on.
    NotedField AddExperimentField(const FieldShape& shape, const char* text, QChar letter);
    // A label for one more line of the results, below the controls, its text selectable.
    QLabel* AddResultLabel();
    // Shows a result line, "meaning = value", and gives it as the label's accessible name;
    // without a value the line shows the stale dash.
    static void ShowLine(QLabel* label, const QString& meaning, const std::optional<QString>& value);

    // μ and σ of the binomial distribution the experiment follows, or stale dashes.
    static void ShowMoments(QLabel* mu, QLabel* sigma, const std::optional<BinomialMoments>& moments);

    // Shows the notes and records whether all fields are usable.
    void SetUsable(bool usable);
    // Marks the run's start and end: the fields locked, the window told.
    void SetRunning(bool running);
    // The StopCheck of a run of this page: reports the progress, hands out the pending
    // events, and says whether a stop was asked for.
    StopCheck RunStopCheck();

    // "10000 Wiederholungen" or "unvollständig: 4096 von 10000 Wiederholungen".
    static QString ExtentText(const RunExtent& extent, const QString& unit);
    // A number as the windows write it.
    static QString Number(Extended x);

    // A run's results are of the inputs it ran with: a change of them greys them.
    std::vector<QLabel*> simulatedLabels;

  private:
    // The chart before the first run, and its buttons disabled: there is nothing to save.
    void ShowNoRunYet();

    QVBoxLayout* results_;
    std::vector<QLineEdit*> lockedFields_;
    bool usable_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
};

} // namespace stochalon
