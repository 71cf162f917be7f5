// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/largenumberspage.h"

#include "dialogs/simulationchart.h"
#include "dialogs/simulationfields.h"

#include <QLabel>

#include <cmath>

namespace stochalon {
namespace {

// Runs the law-of-large-numbers experiment in two steps. Recompute checks p and m, keeps them in
// p_ and length_, and shows the 95-% band after m trials. Simulate runs one chain from those kept
// values and shows the relative frequency, how many trials ran and the frequency line. Simulate
// reads p_ and length_, not the fields, so it uses the last usable inputs. kLengthField takes m
// from 1 to 1000000, digits only.
constexpr FieldShape kLengthField{"m", "(1 ≤ m ≤ 1000000)", 7, DigitFilter};

} // namespace

LargeNumbersPage::LargeNumbersPage(QWidget* parent)
    : SimulationExperimentPage(parent, QStringLiteral("gesetzdergrossenzahlen.png")) {
    p = AddExperimentField(kTrueProbabilityField, "0.3", u'p');
    length = AddExperimentField(kLengthField, "1000", u'm');
    bandResult = AddResultLabel();
    shareResult = AddResultLabel();
    extentResult = AddResultLabel();
    // shareResult and extentResult are listed as simulated: Simulate fills them, and Recompute
    // never does.
    simulatedLabels = {shareResult, extentResult};
    Recompute();
}

void LargeNumbersPage::Recompute() {
    auto readP = ReadProbability(p);
    auto readLength = ReadWholeNumber(length);
    const bool usable =
        ShowNotes({{p, readP.Judge(TrueProbabilityProblem(readP.Or(0)))},
                   {length, readLength.Judge(WholeProblem("m", readLength.Or(1), 1,
                                                          static_cast<std::int64_t>(kMaxChainLength)))}});
    SetUsable(usable);
    const QString bandMeaning = QStringLiteral("95-%-Band nach m Versuchen");
    if (!usable) {
        ShowLine(bandResult, bandMeaning, std::nullopt);
        return;
    }
    p_ = *readP.number;
    length_ = static_cast<std::uint32_t>(*readLength.number);
    // Example: p = 0.3 and m = 1000 give √(0.21/1000) ≈ 0.01449 and half ≈ 0.0284, so the band is
    // about [0.2716; 0.3284]; the max and min keep it within [0; 1].
    const Extended half = 1.96L * std::sqrt(p_.Value() * (1 - p_.Value()) / length_);
    ShowLine(bandResult, bandMeaning,
             QStringLiteral("[%1; %2]")
                 .arg(Number(std::max<Extended>(0, p_ - half)), Number(std::min<Extended>(1, p_ + half))));
}

void LargeNumbersPage::Simulate(Seed seed) {
    SetRunning(true);
    const SuccessChain run =
        SimulateSuccessChain(seed, static_cast<double>(p_.Value()), length_, RunStopCheck());
    SetRunning(false);
    // A run stopped before its first trial has done = 0 and shows 0 instead of dividing by zero.
    const Extended share = run.extent.done > 0
                               ? static_cast<Extended>(run.successes) / static_cast<Extended>(run.extent.done)
                               : 0;
    ShowLine(shareResult, QStringLiteral("relative Häufigkeit"), Number(share));
    ShowLine(extentResult, QStringLiteral("Simuliert"), ExtentText(run.extent, QStringLiteral("Versuche")));
    chart->ShowFrequencyLine(QStringLiteral("Relative Häufigkeit der Treffer nach n Versuchen"),
                             QStringLiteral("relative Häufigkeit"), run.trace, p_, QStringLiteral("p"));
}

} // namespace stochalon
