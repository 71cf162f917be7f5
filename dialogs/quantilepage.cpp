// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/quantilepage.h"

#include "core/keyfilters.h"
#include "core/quantile.h"

namespace stochalon {

QuantilePage::QuantilePage(QWidget* parent)
    : QuestionPage(
          QStringLiteral("Welche Trefferzahl k wird mit der Wahrscheinlichkeit q nicht überschritten, "
                         "welche mindestens erreicht?"),
          parent),
      n(AddNField()), p(AddPField()), q(AddField({"q", "(0 ≤ q ≤ 1)", 21, ProbabilityFilter}, "0.95")) {
    AddAnswer(6);
    Recompute();
}

void QuantilePage::Recompute() {
    auto nValue = ReadWholeNumber(n);
    auto pValue = ReadProbability(p);
    auto qValue = ReadProbability(q);
    const QuantileInputs inputs{nValue.Or(1), pValue.Or(0.5L), qValue.Or(0.5L)};
    const QuantileProblems judged = QuantileInputProblems(inputs);
    if (!ShowNotes({{n, nValue.Judge(judged.n)}, {p, pValue.Judge(judged.p)}, {q, qValue.Judge(judged.q)}}))
        return ShowStaleAnswer();
    ShowAnswer(QuantileLines(ComputeQuantiles(static_cast<std::uint32_t>(inputs.n), inputs.p, inputs.q),
                             DecimalSeparator()));
}

} // namespace stochalon
