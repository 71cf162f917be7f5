// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/urnsimulationpage.h"

#include "core/hypergeometric.h"
#include "dialogs/simulationchart.h"
#include "dialogs/simulationfields.h"

#include <QLabel>

#include <cmath>

namespace stochalon {
namespace {

// The limits in these hints are checked in Recompute through WholeProblem. M and n are bounded by
// the N read from the first field.
constexpr FieldShape kBallsField{"N", "(Kugeln in der Urne, 1 ≤ N ≤ 16000)", 5, DigitFilter};
constexpr FieldShape kMarkedField{"M", "(markierte Kugeln, 0 ≤ M ≤ N)", 5, DigitFilter};
constexpr FieldShape kDrawnField{"n", "(gezogene Kugeln, 1 ≤ n ≤ N)", 5, DigitFilter};

// These texts name both the result lines and the chart's two bar groups.
const QString kWith = QStringLiteral("mit Zurücklegen");
const QString kWithout = QStringLiteral("ohne Zurücklegen");

} // namespace

// Recompute fills μ and the two σ lines. simulatedLabels are the three lines only Simulate fills.
UrnSimulationPage::UrnSimulationPage(QWidget* parent)
    : SimulationExperimentPage(parent, QStringLiteral("urnensimulation.png")) {
    balls = AddExperimentField(kBallsField, "20", u'u');
    marked = AddExperimentField(kMarkedField, "8", u'm');
    drawn = AddExperimentField(kDrawnField, "5", u'n');
    repetitions = AddExperimentField(kRepetitionsField, "10000", kRepetitionsLetter);
    muResult = AddResultLabel();
    sigmaWithResult = AddResultLabel();
    sigmaWithoutResult = AddResultLabel();
    meanWithResult = AddResultLabel();
    meanWithoutResult = AddResultLabel();
    extentResult = AddResultLabel();
    simulatedLabels = {meanWithResult, meanWithoutResult, extentResult};
    Recompute();
}

void UrnSimulationPage::Recompute() {
    auto readBalls = ReadWholeNumber(balls);
    auto readMarked = ReadWholeNumber(marked);
    auto readDrawn = ReadWholeNumber(drawn);
    auto readRepetitions = ReadWholeNumber(repetitions);
    // Where N is not a number, M and n are judged against kMaxHypergeometricN instead.
    const std::int64_t total = readBalls.Or(kMaxHypergeometricN);
    const bool usable =
        ShowNotes({{balls, readBalls.Judge(WholeProblem("N", total, 1, kMaxHypergeometricN))},
                   {marked, readMarked.Judge(WholeProblem("M", readMarked.Or(0), 0, total, "N"))},
                   {drawn, readDrawn.Judge(WholeProblem("n", readDrawn.Or(1), 1, total, "N"))},
                   {repetitions, readRepetitions.Judge(RepetitionsProblem(readRepetitions.Or(1)))}});
    SetUsable(usable);
    if (!usable) {
        ShowLine(muResult, QStringLiteral("μ"), std::nullopt);
        ShowLine(sigmaWithResult, QStringLiteral("σ ") + kWith, std::nullopt);
        ShowLine(sigmaWithoutResult, QStringLiteral("σ ") + kWithout, std::nullopt);
        return;
    }
    balls_ = static_cast<std::uint32_t>(*readBalls.number);
    marked_ = static_cast<std::uint32_t>(*readMarked.number);
    drawn_ = static_cast<std::uint32_t>(*readDrawn.number);
    repetitions_ = static_cast<std::uint64_t>(*readRepetitions.number);
    // For N = 20, M = 8, n = 5: share 0.4, μ = 2, variance 1.2, σ ≈ 1.095. The shrink factor is
    // 15/19 ≈ 0.789, so σ without putting back ≈ 0.973.
    const Extended share = static_cast<Extended>(marked_) / balls_;
    const Extended variance = drawn_ * share * (1 - share);
    // Without putting back the spread shrinks by the finite population's factor (N − n)/(N − 1).
    const Extended shrink = balls_ > 1 ? static_cast<Extended>(balls_ - drawn_) / (balls_ - 1) : 0;
    ShowLine(muResult, QStringLiteral("μ"), Number(drawn_ * share));
    ShowLine(sigmaWithResult, QStringLiteral("σ ") + kWith, Number(std::sqrt(variance)));
    ShowLine(sigmaWithoutResult, QStringLiteral("σ ") + kWithout, Number(std::sqrt(variance * shrink)));
}

// Runs on the values of the last usable Recompute. The exact bars are computed only over the range
// VisibleBars returns.
void UrnSimulationPage::Simulate(Seed seed) {
    SetRunning(true);
    const UrnRun run = SimulateUrn(seed, balls_, marked_, drawn_, repetitions_, RunStopCheck());
    SetRunning(false);
    ShowLine(meanWithResult, QStringLiteral("Mittelwert ") + kWith,
             Number(SpreadOf(run.withReplacement).mean));
    ShowLine(meanWithoutResult, QStringLiteral("Mittelwert ") + kWithout,
             Number(SpreadOf(run.withoutReplacement).mean));
    ShowLine(extentResult, QStringLiteral("Simuliert"),
             ExtentText(run.extent, QStringLiteral("Wiederholungen")));
    const Extended share = static_cast<Extended>(marked_) / balls_;
    const BarRange range = VisibleBars(drawn_, share);
    std::vector<Extended> hypergeometric(static_cast<std::size_t>(drawn_) + 1, 0);
    // Bars outside the hypergeometric support stay 0: k ≤ M and n − k ≤ N − M. For N = 20, M = 8,
    // n = 15, k needs at least 3, so k = 0 to 2 stay 0.
    for (std::uint32_t k = range.first; k <= range.last; ++k)
        if (k <= marked_ && drawn_ - k <= balls_ - marked_)
            hypergeometric[k] = ComputeHypergeometric({balls_, marked_, drawn_, k});
    chart->ShowBars(QStringLiteral("Markierte Kugeln unter %1 gezogenen aus %2, davon %3 markiert")
                        .arg(drawn_)
                        .arg(balls_)
                        .arg(marked_),
                    {{kWith, &run.withReplacement}, {kWithout, &run.withoutReplacement}},
                    {{QStringLiteral("binomial"), ExactBinomial(drawn_, share, range)},
                     {QStringLiteral("hypergeometrisch"), hypergeometric}},
                    range.first, range.last);
}

} // namespace stochalon
