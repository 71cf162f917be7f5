// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/sigmaintervalpage.h"

#include "core/binomialrange.h"
#include "core/keyfilters.h"
#include "core/sigmainterval.h"

namespace stochalon {

SigmaIntervalPage::SigmaIntervalPage(QWidget* parent)
    : QuestionPage(QStringLiteral("Welche Trefferzahlen liegen höchstens c·σ vom Erwartungswert μ entfernt, "
                                  "und wie wahrscheinlich sind sie?"),
                   parent),
      n(AddField("n", "(1 ≤ n ≤ 16000)", 5, DigitFilter, "100")),
      p(AddField("p", "(0 < p < 1)", 21, DecimalFilter, "0.5")) {
    // μ, σ, a line for each rule and the rules' condition.
    AddAnswer(3 + static_cast<int>(std::size(kSigmaRules)));
    Recompute();
}

void SigmaIntervalPage::Recompute() {
    RangeProblems own;
    const auto nValue = ReadWhole(n, own.n);
    const auto pValue = ReadDecimal(p, own.p);
    const RangeInputs inputs{nValue.value_or(1), pValue.value_or(0.5L), 0, 0, 0.5L};
    const RangeProblems judged = RangeInputProblems(inputs);
    if (!ShowNotes({{n, own.n, judged.n}, {p, own.p, judged.p}}))
        return ShowStaleAnswer();
    ShowAnswer(SigmaLines(ComputeSigmaIntervals(static_cast<std::uint32_t>(inputs.n), inputs.p),
                          DecimalSeparator()));
}

} // namespace stochalon
