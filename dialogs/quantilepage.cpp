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
      n(AddNField()), p(AddPField()), q(AddField("q", "(0 ≤ q ≤ 1)", 21, DecimalFilter, "0.95")) {
    AddAnswer(6);
    Recompute();
}

void QuantilePage::Recompute() {
    QuantileProblems own;
    const auto nValue = ReadWhole(n, own.n);
    const auto pValue = ReadDecimal(p, own.p);
    const auto qValue = ReadDecimal(q, own.q);
    const QuantileInputs inputs{nValue.value_or(1), pValue.value_or(0.5L), qValue.value_or(0.5L)};
    const QuantileProblems judged = QuantileInputProblems(inputs);
    if (!ShowNotes({{n, own.n, judged.n}, {p, own.p, judged.p}, {q, own.q, judged.q}}))
        return ShowStaleAnswer();
    ShowAnswer(QuantileLines(ComputeQuantiles(static_cast<std::uint32_t>(inputs.n), inputs.p, inputs.q),
                             DecimalSeparator()));
}

} // namespace stochalon
