// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/testsimulationpage.h"

#include "dialogs/binomialfields.h"
#include "dialogs/simulationchart.h"
#include "dialogs/simulationfields.h"
#include "platform/guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace stochalon {
namespace {

// The field for p₀; Recompute reads it together with n, α and the side through ReadHypothesisTest.
constexpr FieldShape kNullField{"p₀", "(0 < p₀ < 1)", 21, ProbabilityFilter};

} // namespace

// Rows follow the order of the calls: n, p₀, α, the side, p, then the repetitions.
TestSimulationPage::TestSimulationPage(QWidget* parent)
    : SimulationExperimentPage(parent, QStringLiteral("testsimulation.png")) {
    n = AddExperimentField(kTrialsField, "100", u'n');
    p0 = AddExperimentField(kNullField, "0.5", u'0');
    alpha = AddExperimentField(kLevelField, "0.05", u'a');
    sideChoice = new QComboBox;
    sideChoice->addItems({QStringLiteral("links"), QStringLiteral("rechts"), QStringLiteral("beidseitig")});
    // Recompute casts the box's index to TestSide, so the items must stay in TestSide's order.
    sideChoice->setCurrentIndex(static_cast<int>(TestSide::TwoSided));
    sideChoice->setAccessibleName(QStringLiteral("Seite"));
    auto* sideLabel = new QLabel(QStringLiteral("S&eite:"));
    sideLabel->setBuddy(sideChoice);
    // The row count is taken before the side row is added, so the label and box land on the first
    // free row, right after α.
    const int row = fields->rowCount();
    fields->addWidget(sideLabel, row, 0);
    fields->addWidget(sideChoice, row, 1);
    p = AddExperimentField(kTrueProbabilityField, "0.5", u'p');
    repetitions = AddExperimentField(kRepetitionsField, "1000", kRepetitionsLetter);
    regionResult = AddResultLabel();
    exactResult = AddResultLabel();
    bandResult = AddResultLabel();
    rejectionsResult = AddResultLabel();
    shareResult = AddResultLabel();
    extentResult = AddResultLabel();
    // These three lines are filled only by Simulate. The region, exact and band lines come from
    // Recompute.
    simulatedLabels = {rejectionsResult, shareResult, extentResult};
    // A new side gives a new rejection region and a new exact probability, so it recomputes just
    // as an edited field does.
    connect(sideChoice, &QComboBox::currentIndexChanged, this, Guarded([this] { Recompute(); }));
    // The side cannot be changed during a run. The box is enabled again when runningChanged
    // reports false.
    connect(this, &SimulationExperimentPage::runningChanged, sideChoice,
            [this](bool running) { sideChoice->setEnabled(!running); });
    Recompute();
}

// Each field gets its own note. Or(0) and Or(1) give the problem checks a number even when the
// text is none. Only a usable reading replaces test_, p_, repetitions_ and exact_, which Simulate
// then uses.
void TestSimulationPage::Recompute() {
    HypothesisTestTexts texts{n.field->text().toStdString(),
                              p0.field->text().toStdString(),
                              alpha.field->text().toStdString(),
                              {},
                              static_cast<TestSide>(sideChoice->currentIndex())};
    const HypothesisTestReading reading = ReadHypothesisTest(texts);
    auto readP = ReadProbability(p);
    auto readRepetitions = ReadWholeNumber(repetitions);
    const bool usable =
        ShowNotes({{n, reading.problems.n},
                   {p0, reading.problems.p0},
                   {alpha, reading.problems.alpha},
                   {p, readP.Judge(TrueProbabilityProblem(readP.Or(0)))},
                   {repetitions, readRepetitions.Judge(RepetitionsProblem(readRepetitions.Or(1)))}});
    SetUsable(usable);
    // The three exact lines show no value rather than stale ones. The stored test and numbers keep
    // their last usable values.
    if (!usable) {
        ShowLine(regionResult, QStringLiteral("Ablehnungsbereich"), std::nullopt);
        ShowLine(exactResult, QStringLiteral("exakt"), std::nullopt);
        ShowLine(bandResult, QStringLiteral("95-%-Band"), std::nullopt);
        return;
    }
    const HypothesisTestInputs& inputs = reading.inputs;
    test_ = ComputeHypothesisTest(static_cast<std::uint32_t>(inputs.n), inputs.p0, inputs.alpha, inputs.side);
    p_ = *readP.number;
    repetitions_ = static_cast<std::uint64_t>(*readRepetitions.number);
    // The probability of rejecting at the true p. When p equals p₀, this is the test's actual α.
    exact_ = ErrorsAt(test_, p_).power;
    // Half the width of the 95 % band for a share over M samples: 1.96·√(q(1−q)/M). For q = 0.05
    // and M = 1000: √0.0000475 ≈ 0.00689, times 1.96 ≈ 0.0135, so the band is [0.0365; 0.0635].
    const Extended half = 1.96L * std::sqrt(exact_ * (1 - exact_) / static_cast<Extended>(repetitions_));
    ShowLine(regionResult, QStringLiteral("Ablehnungsbereich"),
             QString::fromStdString(RejectionConditionText(test_)));
    ShowLine(exactResult,
             QStringLiteral("exakt") +
                 (inputs.p0.Value() == p_.Value() ? QStringLiteral(" (α)") : QStringLiteral(" (Güte)")),
             Number(exact_));
    ShowLine(
        bandResult, QStringLiteral("95-%-Band"),
        QStringLiteral("[%1; %2]")
            .arg(Number(std::max<Extended>(0, exact_ - half)), Number(std::min<Extended>(1, exact_ + half))));
}

// Runs on the values of the last usable Recompute. extent.done counts the samples actually
// simulated, which can be fewer than M when the run is stopped.
void TestSimulationPage::Simulate(Seed seed) {
    SetRunning(true);
    const TestRun run =
        SimulateTest(seed, test_, static_cast<double>(p_.Value()), repetitions_, RunStopCheck());
    SetRunning(false);
    ShowLine(rejectionsResult, QStringLiteral("Ablehnungen"),
             QStringLiteral("%1 von %2").arg(run.rejections).arg(run.extent.done));
    const Extended share =
        run.extent.done > 0 ? static_cast<Extended>(run.rejections) / static_cast<Extended>(run.extent.done)
                            : 0;
    ShowLine(shareResult, QStringLiteral("relative Häufigkeit"), Number(share));
    ShowLine(extentResult, QStringLiteral("Simuliert"),
             ExtentText(run.extent, QStringLiteral("Stichproben")));
    // The trace of the share after each sample is drawn against the exact probability as a
    // reference line.
    chart->ShowFrequencyLine(QStringLiteral("Relative Häufigkeit der Ablehnungen nach n Stichproben"),
                             QStringLiteral("relative Häufigkeit der Ablehnungen"), run.trace, exact_,
                             QStringLiteral("exakte Wahrscheinlichkeit"));
}

} // namespace stochalon
