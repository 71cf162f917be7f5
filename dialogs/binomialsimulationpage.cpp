// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/binomialsimulationpage.h"

#include "core/binomial.h"
#include "core/binomialrange.h"
#include "dialogs/binomialfields.h"
#include "dialogs/simulationchart.h"
#include "dialogs/simulationfields.h"

#include <QLabel>

namespace stochalon {

// Sets up the three experiment fields with their starting texts (n = 20, p = 0.3, M = 10000) and
// the result lines. simulatedLabels names the three lines that only Simulate fills. Recompute runs
// at the end so that μ and σ already show for the starting values.
BinomialSimulationPage::BinomialSimulationPage(QWidget* parent)
    : SimulationExperimentPage(parent, QStringLiteral("binomialsimulation.png")) {
    n = AddExperimentField(kTrialsField, "20", u'n');
    p = AddExperimentField(kTrueProbabilityField, "0.3", u'p');
    repetitions = AddExperimentField(kRepetitionsField, "10000", kRepetitionsLetter);
    muResult = AddResultLabel();
    sigmaResult = AddResultLabel();
    meanResult = AddResultLabel();
    deviationResult = AddResultLabel();
    extentResult = AddResultLabel();
    simulatedLabels = {meanResult, deviationResult, extentResult};
    Recompute();
}

void BinomialSimulationPage::Recompute() {
    // Each read value is judged by its own problem check; Or(1) or Or(0) is the number the check
    // sees when the text yields none. n must lie in 1..kMaxBinomialN.
    auto readN = ReadWholeNumber(n);
    auto readP = ReadProbability(p);
    auto readRepetitions = ReadWholeNumber(repetitions);
    const bool usable =
        ShowNotes({{n, readN.Judge(WholeProblem("n", readN.Or(1), 1, kMaxBinomialN))},
                   {p, readP.Judge(TrueProbabilityProblem(readP.Or(0)))},
                   {repetitions, readRepetitions.Judge(RepetitionsProblem(readRepetitions.Or(1)))}});
    SetUsable(usable);
    // When any field is rejected, μ and σ are cleared and the function returns before n_, p_ and
    // repetitions_ are assigned, so they keep the values of the last usable input.
    if (!usable) {
        ShowMoments(muResult, sigmaResult, std::nullopt);
        return;
    }
    // The casts follow checks that accepted n as a whole number from 1 up and the repetitions by
    // RepetitionsProblem.
    n_ = static_cast<std::uint32_t>(*readN.number);
    p_ = *readP.number;
    repetitions_ = static_cast<std::uint64_t>(*readRepetitions.number);
    ShowMoments(muResult, sigmaResult, ComputeBinomialMoments(n_, p_));
}

// Runs on the values Recompute last stored. SetRunning brackets the run, and RunStopCheck is
// handed to it so that the run can be stopped. run.extent is reported with the word
// "Wiederholungen".
void BinomialSimulationPage::Simulate(Seed seed) {
    SetRunning(true);
    const CountedRun run =
        SimulateBinomial(seed, n_, static_cast<double>(p_.Value()), repetitions_, RunStopCheck());
    SetRunning(false);
    const SampleSpread spread = SpreadOf(run.counts);
    ShowLine(meanResult, QStringLiteral("Mittelwert"), Number(spread.mean));
    ShowLine(deviationResult, QStringLiteral("Standardabweichung"), Number(spread.deviation));
    ShowLine(extentResult, QStringLiteral("Simuliert"),
             ExtentText(run.extent, QStringLiteral("Wiederholungen")));
    // The relative frequencies and the exact P(X = k) are both shown over the k range that
    // VisibleBars gives for n_ and p_.
    const BarRange range = VisibleBars(n_, p_);
    chart->ShowBars(QStringLiteral("B(%1; %2): relative Häufigkeiten und exakte Wahrscheinlichkeiten")
                        .arg(n_)
                        .arg(Number(p_)),
                    {{QStringLiteral("relative Häufigkeit"), &run.counts}},
                    {{QStringLiteral("P(X = k)"), ExactBinomial(n_, p_, range)}}, range.first, range.last);
}

} // namespace stochalon
