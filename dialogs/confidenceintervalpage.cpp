// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/confidenceintervalpage.h"

#include "core/confidenceinterval.h"
#include "core/intervalworking.h"
#include "core/keyfilters.h"
#include "dialogs/workingpanel.h"

namespace stochalon {

// The members are built in their declared order n, k, gamma, which is also the order of the fields
// on the page; k starts at "25" and γ at "0.95", which AddField writes with the user's separator.
ConfidenceIntervalPage::ConfidenceIntervalPage(QWidget* parent)
    : QuestionPage(
          QStringLiteral("In welchem Intervall liegt die unbekannte Trefferwahrscheinlichkeit p, wenn k "
                         "von n Versuchen Treffer waren?"),
          QStringLiteral("Konfidenzintervall"), parent),
      n(AddNField()), k(AddField({"k", "(0 ≤ k ≤ n)", 5, DigitFilter}, "25")),
      gamma(AddField({"γ", "(0 < γ < 1, Vertrauensniveau)", 21, ProbabilityFilter, "Ni&veau γ"}, "0.95")) {
    AddAnswer(3);
    // The answer shows for the starting values as soon as the page is built.
    Recompute();
}

void ConfidenceIntervalPage::Recompute() {
    auto nValue = ReadWholeNumber(n);
    auto kValue = ReadWholeNumber(k);
    auto gammaValue = ReadProbability(gamma);
    // An unreadable n stands in as 0, so that k is not judged against it.
    const ConfidenceInputs inputs{nValue.Or(0), kValue.Or(0), gammaValue.Or(kDefaultConfidence)};
    const ConfidenceProblems judged = ConfidenceInputProblems(inputs);
    // If any note reports a problem, the answer goes stale and the working is left as it was.
    if (!ShowNotes({{n, nValue.Judge(judged.n)},
                    {k, kValue.Judge(judged.k)},
                    {gamma, gammaValue.Judge(judged.gamma)}}))
        return ShowStaleAnswer();
    // These casts run only once all three fields were judged usable, so n and k are accepted whole
    // numbers by then.
    const auto trials = static_cast<std::uint32_t>(inputs.n);
    const auto hits = static_cast<std::uint32_t>(inputs.k);
    const ConfidenceIntervals intervals = ComputeConfidenceIntervals(trials, hits, inputs.gamma);
    ShowAnswer(ConfidenceLines(intervals, DecimalSeparator()));
    // The lambda keeps its own copies of the numbers and intervals, so the panel can build the
    // working later, in any style, without reading the fields again.
    workingPanel->Show([trials, hits, gamma = inputs.gamma, intervals](const WorkingStyle& style) {
        return ConfidenceWorking(trials, hits, gamma, intervals, style);
    });
}

} // namespace stochalon
