// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/galtonboardpage.h"

#include "core/binomialrange.h"
#include "dialogs/galtonboardview.h"
#include "dialogs/simulationchart.h"
#include "dialogs/simulationfields.h"
#include "platform/guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

// Runs the Galtonbrett experiment: it checks the three fields, shows the binomial moments, and
// animates a seeded board on a frame timer. Recompute keeps rows_, p_ and balls_ from the last
// usable input. Simulate builds board_ from the seed and starts the timer. Each Frame adds the
// elapsed time times the speed to phase_ and calls Step once for each whole row. Step moves the
// board on, reports progress and redraws, then calls Finish once every ball has landed, or
// ShowBins while paused.
constexpr FieldShape kRowsField{"Reihen", "(1 … 30)", 2, DigitFilter};
constexpr FieldShape kBallsField{"Kugeln", "(1 … 1000000)", 7, DigitFilter};

// 60 frames a second: the rate of the usual screen and projector.
constexpr std::chrono::milliseconds kFrameInterval{16};

// A ball enters with each step at most this many others, so that a large run has hundreds
// of balls in flight and ends within minutes at the highest speed.
constexpr std::uint64_t kMostBallsPerStep = 20;

} // namespace

// Setting 1 gives 2 rows a second, the default 5 gives 32, and 10 gives 1024.
double GaltonBoardPage::RowsPerSecond(int setting) {
    // Doubling with each setting: 2 rows a second to watch one ball, 1024 to fill the bins.
    return std::ldexp(1.0, setting);
}

GaltonBoardPage::GaltonBoardPage(QWidget* parent)
    : SimulationExperimentPage(parent, QStringLiteral("galtonbrett.png")) {
    rows = AddExperimentField(kRowsField, "12", u'r');
    p = AddExperimentField(kTrueProbabilityField, "0.5", u'p');
    balls = AddExperimentField(kBallsField, "1000", u'l');

    speed = new QSlider(Qt::Horizontal);
    speed->setRange(1, 10);
    speed->setValue(5);
    speed->setAccessibleName(QStringLiteral("Geschwindigkeit"));
    auto* speedLabel = new QLabel(QStringLiteral("&Geschwindigkeit:"));
    speedLabel->setBuddy(speed);
    pauseButton = new QPushButton(QStringLiteral("Pa&use"));
    pauseButton->setCheckable(true);
    pauseButton->setAccessibleName(QStringLiteral("Pause"));
    stepButton = new QPushButton(QStringLiteral("&Einzelschritt"));
    stepButton->setAccessibleName(QStringLiteral("Einzelschritt"));
    // Both buttons stay disabled until Simulate starts a run. With autoDefault off, neither
    // becomes the dialog's default button when it takes focus.
    for (QPushButton* button : {pauseButton, stepButton}) {
        button->setAutoDefault(false);
        button->setEnabled(false);
    }
    auto* speedRow = new QHBoxLayout;
    speedRow->addWidget(speedLabel);
    speedRow->addWidget(speed, 1);
    controls->addLayout(speedRow);
    auto* animationRow = new QHBoxLayout;
    animationRow->addWidget(pauseButton);
    animationRow->addWidget(stepButton);
    controls->addLayout(animationRow);

    view = new GaltonBoardView(this);
    chartColumn->insertWidget(0, view, 3);
    muResult = AddResultLabel();
    sigmaResult = AddResultLabel();
    meanResult = AddResultLabel();
    extentResult = AddResultLabel();
    // These two labels come from the run, while mu and sigma come from the inputs alone.
    simulatedLabels = {meanResult, extentResult};

    frameTimer.setInterval(kFrameInterval);
    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, Guarded([this] { Frame(); }));
    // Resetting lastFrame_ keeps the time spent paused out of the first frame after resuming. The
    // timer restarts only while a run is active.
    connect(pauseButton, &QPushButton::toggled, this, [this](bool paused) {
        lastFrame_ = std::chrono::steady_clock::now();
        if (paused)
            frameTimer.stop();
        else if (Running())
            frameTimer.start();
    });
    // A single step checks Pause first, which stops the timer, so Step draws the balls on their
    // rows and updates the bins.
    connect(stepButton, &QPushButton::clicked, this, Guarded([this] {
                pauseButton->setChecked(true);
                Step();
            }));
    Recompute();
}

void GaltonBoardPage::Recompute() {
    auto readRows = ReadWholeNumber(rows);
    auto readP = ReadProbability(p);
    auto readBalls = ReadWholeNumber(balls);
    const bool usable =
        ShowNotes({{rows, readRows.Judge(WholeProblem("Reihen", readRows.Or(1), 1, kMaxGaltonRows))},
                   {p, readP.Judge(TrueProbabilityProblem(readP.Or(0)))},
                   {balls, readBalls.Judge(WholeProblem("Kugeln", readBalls.Or(1), 1,
                                                        static_cast<std::int64_t>(kMaxGaltonBalls)))}});
    // When any field fails, the moments are cleared and the stored values keep those of the last
    // usable input.
    SetUsable(usable);
    if (!usable) {
        ShowMoments(muResult, sigmaResult, std::nullopt);
        return;
    }
    rows_ = static_cast<std::uint32_t>(*readRows.number);
    p_ = *readP.number;
    balls_ = static_cast<std::uint64_t>(*readBalls.number);
    ShowMoments(muResult, sigmaResult, ComputeBinomialMoments(rows_, p_));
}

void GaltonBoardPage::Simulate(Seed seed) {
    // For example, 1000 balls give 5 new balls per step, 100 give 1, and 1000000 are held at 20.
    const std::uint64_t perStep = std::clamp<std::uint64_t>(balls_ / 200, 1, kMostBallsPerStep);
    board_.emplace(seed, rows_, static_cast<double>(p_.Value()), balls_, static_cast<std::uint32_t>(perStep));
    phase_ = 0;
    SetRunning(true);
    pauseButton->setEnabled(true);
    stepButton->setEnabled(true);
    pauseButton->setChecked(false);
    lastFrame_ = std::chrono::steady_clock::now();
    frameTimer.start();
    // The first step runs at once, so a ball shows without waiting for the first frame.
    Step();
}

void GaltonBoardPage::RequestStop() {
    if (Running())
        Finish();
}

void GaltonBoardPage::Frame() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - lastFrame_).count();
    lastFrame_ = now;
    // A late frame moves the balls on by the time it was late, so the speed stays the speed.
    phase_ += std::min(seconds, 0.25) * RowsPerSecond(speed->value());
    // The loop ends once Finish clears Running. The fraction left in phase_ places the balls
    // between two rows when drawing.
    while (phase_ >= 1 && Running()) {
        phase_ -= 1;
        Step();
    }
    // After Finish the board has already been drawn at phase 0.
    if (Running())
        view->Show(&*board_, static_cast<double>(p_.Value()), phase_);
}

void GaltonBoardPage::Step() {
    // Guards against a step after the run has ended or before any board exists.
    if (!board_ || !Running())
        return;
    board_->Step();
    emit progressed(board_->Landed(), board_->Planned());
    // While paused the balls are drawn exactly on their rows.
    view->Show(&*board_, static_cast<double>(p_.Value()), pauseButton->isChecked() ? 0 : phase_);
    if (board_->Finished())
        Finish();
    else if (pauseButton->isChecked())
        ShowBins();
}

void GaltonBoardPage::ShowBins() {
    const RunExtent extent{board_->Landed(), board_->Planned()};
    ShowLine(meanResult, QStringLiteral("Mittelwert"), Number(SpreadOf(board_->Bins()).mean));
    ShowLine(extentResult, QStringLiteral("Gefallen"), ExtentText(extent, QStringLiteral("Kugeln")));
    // Each bin's relative count is set against the exact P(X = k) for k from 0 to the number of
    // rows.
    chart->ShowBars(QStringLiteral("Galtonbrett mit %1 Reihen, p = %2").arg(rows_).arg(Number(p_)),
                    {{QStringLiteral("Kugeln je Fach, relativ"), &board_->Bins()}},
                    {{QStringLiteral("P(X = k)"), ExactBinomial(rows_, p_, {0, rows_})}}, 0, rows_);
}

void GaltonBoardPage::Finish() {
    frameTimer.stop();
    SetRunning(false);
    pauseButton->setChecked(false);
    pauseButton->setEnabled(false);
    stepButton->setEnabled(false);
    // Resetting phase_ makes the final picture show every remaining ball on its row.
    phase_ = 0;
    view->Show(&*board_, static_cast<double>(p_.Value()), 0);
    ShowBins();
}

} // namespace stochalon
