// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/simulationwindow.h"

#include "core/simulationseed.h"
#include "dialogs/binomialsimulationpage.h"
#include "dialogs/galtonboardpage.h"
#include "dialogs/largenumberspage.h"
#include "dialogs/testsimulationpage.h"
#include "dialogs/urnsimulationpage.h"
#include "dialogs/windowzoom.h"
#include "platform/guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace stochalon {

SimulationWindow::SimulationWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Simulation"));
    setModal(false);

    experimentChoice = new QComboBox;
    experimentChoice->setAccessibleName(QStringLiteral("Versuch"));
    experimentPages = new QStackedWidget;
    // The order of `experiments` is also the order of the choice and of the stack. Current()
    // depends on this, since it looks pages up by the stack's index.
    experiments = {new BinomialSimulationPage, new LargeNumbersPage, new GaltonBoardPage,
                   new TestSimulationPage, new UrnSimulationPage};
    for (SimulationExperimentPage* page : experiments) {
        experimentChoice->addItem(page->Title());
        experimentPages->addWidget(page);
        // A page that is not current is ignored here. Its usability is read when the choice
        // changes to it.
        connect(page, &SimulationExperimentPage::usableChanged, this, [this, page](bool usable) {
            if (page == Current())
                startButton->setEnabled(usable && !page->Running());
        });
        connect(page, &SimulationExperimentPage::runningChanged, this,
                [this](bool running) { RunningChanged(running); });
        connect(page, &SimulationExperimentPage::progressed, this,
                [this](std::uint64_t done, std::uint64_t total) { Progressed(done, total); });
    }
    auto* choiceLabel = new QLabel(QStringLiteral("&Versuch:"));
    choiceLabel->setBuddy(experimentChoice);

    // The Startwert's own row: typed, it repeats a run; empty, each run draws a fresh one.
    seedField = new QLineEdit;
    seedField->setMaxLength(20);
    seedField->setAccessibleName(QStringLiteral("Startwert"));
    auto* seedLabel = new QLabel(QStringLiteral("Start&wert:"));
    seedLabel->setBuddy(seedField);
    seedNote = new QLabel;
    startButton = new QPushButton(QStringLiteral("S&imulation starten"));
    stopButton = new QPushButton(QStringLiteral("Simulation a&bbrechen"));
    stopButton->setEnabled(false);
    startButton->setDefault(true);
    stopButton->setAutoDefault(false);
    progress = new QProgressBar;
    // The bar counts in thousandths of the run.
    progress->setRange(0, 1000);
    progress->setAccessibleName(QStringLiteral("Fortschritt"));
    // The bar stays hidden until a run has gone on for kProgressAfterMs (see Progressed).
    progress->hide();

    auto* top = new QGridLayout;
    top->addWidget(choiceLabel, 0, 0);
    top->addWidget(experimentChoice, 0, 1);
    top->addWidget(seedLabel, 1, 0);
    top->addWidget(seedField, 1, 1);
    top->addWidget(seedNote, 1, 2);
    top->setColumnStretch(3, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(startButton);
    buttons->addWidget(stopButton);
    buttons->addWidget(progress, 1);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    layout->addWidget(experimentPages, 1);

    // The page's Running state is not checked here, because the choice is locked while a run goes
    // on.
    connect(experimentChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        experimentPages->setCurrentIndex(index);
        startButton->setEnabled(Current()->Usable());
    });
    connect(seedField, &QLineEdit::textChanged, this, [this] { ShowSeedNote(); });
    connect(startButton, &QPushButton::clicked, this, Guarded([this] { Start(); }));
    connect(stopButton, &QPushButton::clicked, this, [this] { Current()->RequestStop(); });
    ShowSeedNote();
    startButton->setEnabled(Current()->Usable());
    resize(1150, 800);
    FollowProgramZoom(this);
}

SimulationExperimentPage* SimulationWindow::Current() const {
    return experiments[static_cast<std::size_t>(experimentPages->currentIndex())];
}

// The Startwert is judged at every typing, and the start button follows the judgement.
void SimulationWindow::ShowSeedNote() {
    const FieldReading<Seed> reading = ReadSeedText(seedField->text().toStdString());
    NotedField seed{seedField, seedNote, "Startwert", "(leer: ein neuer bei jedem Lauf)"};
    ShowNote(seed, reading.problem);
    startButton->setEnabled(!reading.problem && Current()->Usable() && !Current()->Running());
}

void SimulationWindow::Start() {
    SimulationExperimentPage* page = Current();
    const FieldReading<Seed> reading = ReadSeedText(seedField->text().toStdString());
    // The conditions are checked again, because the start button is not the only way into Start:
    // it is also the default button.
    if (reading.problem || !page->Usable() || page->Running())
        return;
    const Seed seed = reading.number.value_or(FreshSeed());
    // The run's Startwert stays in the field: the next run repeats this one unless the user
    // empties the field or types another.
    seedField->setText(QString::fromStdString(SeedText(seed)));
    // The run computes within this call and returns only when it is done or stopped. The page's
    // SetRunning reaches RunningChanged through runningChanged.
    page->Simulate(seed);
}

void SimulationWindow::RunningChanged(bool running) {
    experimentChoice->setEnabled(!running);
    seedField->setReadOnly(running);
    startButton->setEnabled(!running && Current()->Usable());
    stopButton->setEnabled(running);
    // The focus moves to the stop button for the run and back to the start button after it.
    if (running) {
        runTime_.start();
        progress->setValue(0);
        stopButton->setFocus();
    } else {
        progress->hide();
        startButton->setFocus();
    }
}

// Worked example: 4096 of 10000 draws shows 409 of 1000. A total of 0 is skipped, which avoids a
// division by zero, and short runs never show the bar at all.
void SimulationWindow::Progressed(std::uint64_t done, std::uint64_t total) {
    if (runTime_.elapsed() < kProgressAfterMs || total == 0)
        return;
    progress->show();
    progress->setValue(static_cast<int>(1000 * static_cast<double>(done) / static_cast<double>(total)));
}

void SimulationWindow::reject() {
    // Esc or the window's close: a run ends where it is, and the window closes.
    Current()->RequestStop();
    QDialog::reject();
}

} // namespace stochalon
