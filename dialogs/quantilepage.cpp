// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/quantilepage.h"

#include "core/keyfilters.h"
#include "core/quantile.h"
#include "core/searchworking.h"
#include "dialogs/workingpanel.h"

namespace stochalon {

// The fields are added in this order, so the grid shows them from top to bottom as n, p and q.
// Here q starts at 0.95, while n and p take the defaults shared with the other pages.
QuantilePage::QuantilePage(QWidget* parent)
    : QuestionPage(
          QStringLiteral("Welche Trefferzahl k wird mit der Wahrscheinlichkeit q nicht überschritten, "
                         "welche mindestens erreicht?"),
          QStringLiteral("Quantile"), parent),
      n(AddNField()), p(AddPField()), q(AddField({"q", "(0 ≤ q ≤ 1)", 21, ProbabilityFilter}, "0.95")) {
    // Six answer labels are made, and ShowAnswer leaves empty any label beyond the lines it gets.
    // The Recompute that follows makes the page open with an answer for the default inputs.
    AddAnswer(6);
    Recompute();
}

void QuantilePage::Recompute() {
    auto nValue = ReadWholeNumber(n);
    auto pValue = ReadProbability(p);
    auto qValue = ReadProbability(q);
    // Or supplies a value for any field that could not be read. This lets QuantileInputProblems
    // judge every field even while another one is unreadable.
    const QuantileInputs inputs{nValue.Or(1), pValue.Or(0.5L), qValue.Or(0.5L)};
    const QuantileProblems judged = QuantileInputProblems(inputs);
    if (!ShowNotes({{n, nValue.Judge(judged.n)}, {p, pValue.Judge(judged.p)}, {q, qValue.Judge(judged.q)}}))
        return ShowStaleAnswer();
    // The narrowing cast to std::uint32_t happens only after ShowNotes has accepted all three
    // fields.
    const auto trials = static_cast<std::uint32_t>(inputs.n);
    const Quantiles quantiles = ComputeQuantiles(trials, inputs.p, inputs.q);
    ShowAnswer(QuantileLines(quantiles, DecimalSeparator()));
    // The closure captures its inputs and the computed quantiles by value. The panel can then
    // build the search working later, in whatever style it is asked for.
    workingPanel->Show([trials, p = inputs.p, q = inputs.q, quantiles](const WorkingStyle& style) {
        return QuantileSearch(trials, p, q, quantiles, style);
    });
}

} // namespace stochalon
