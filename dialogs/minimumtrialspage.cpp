// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/minimumtrialspage.h"

#include "core/keyfilters.h"
#include "core/minimumtrials.h"
#include "core/searchworking.h"
#include "dialogs/trialschart.h"
#include "dialogs/workingpanel.h"
#include "platform/guard.h"

#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stochalon {

namespace {

// The page's question in each mode.
QString Question(TrialsQuestion question) {
    // Answers how many trials are needed. In mode "mindestens" the answer is the smallest n with
    // P(X ≥ k) ≥ β; in mode "höchstens" it is the largest n with P(X ≤ k) ≥ β. The constructor
    // adds both mode buttons, the fields p, k and β, and the chart, and starts in "mindestens".
    // Recompute reads the mode, rewrites the heading and k's range, and judges the three texts
    // together. Only when all of them pass does it run FindTrials once and hand the answer to the
    // answer lines, the working panel and the chart.
    return question == TrialsQuestion::AtLeast
               ? QStringLiteral("Wie viele Versuche braucht man mindestens, damit das Ereignis mit der "
                                "Mindestwahrscheinlichkeit mindestens k-mal eintritt?")
               : QStringLiteral("Wie viele Versuche darf man höchstens machen, damit das Ereignis mit der "
                                "Mindestwahrscheinlichkeit höchstens k-mal eintritt?");
}

} // namespace

MinimumTrialsPage::MinimumTrialsPage(QWidget* parent)
    : QuestionPage(Question(TrialsQuestion::AtLeast), QStringLiteral("Mindestens"), parent),
      atLeastChoice(new QRadioButton(
          QStringLiteral("mi&ndestens k Treffer: das kleinste n mit P(X ≥ k) ≥ Mindestwahrscheinlichkeit"))),
      atMostChoice(new QRadioButton(
          QStringLiteral("h&öchstens k Treffer: das größte n mit P(X ≤ k) ≥ Mindestwahrscheinlichkeit"))),
      p(AddPField()), k(AddField({"k", "", 8, DigitFilter}, "1")),
      beta(AddField({kLeastProbabilityName, "(größer als 0, höchstens 1)", 21, ProbabilityFilter,
                     "Mindest&wahrscheinlichkeit"},
                    "0.9")),
      chart(new TrialsChart(this)) {
    atLeastChoice->setChecked(true);
    // Below the fields, as the test page's sides: the first field stands where n stands on
    // the other pages.
    layout_->addWidget(atLeastChoice);
    layout_->addWidget(atMostChoice);
    AddAnswer(3);
    AddChart(chart, QStringLiteral("versuchsanzahl.png"));
    // Only the first button is connected: choosing "höchstens" unchecks it, and toggled fires on
    // unchecking too, so both directions reach Recompute.
    connect(atLeastChoice, &QRadioButton::toggled, this, Guarded([this] { Recompute(); }));
    Recompute();
}

void MinimumTrialsPage::Recompute() {
    const TrialsQuestion question =
        atLeastChoice->isChecked() ? TrialsQuestion::AtLeast : TrialsQuestion::AtMost;
    heading->setText(Question(question));
    // Set before the notes are shown, so k's note gives the range of the current mode:
    // "mindestens" needs k ≥ 1, while "höchstens" also allows k = 0.
    k.range = question == TrialsQuestion::AtLeast ? "(1 ≤ k ≤ 10000000)" : "(0 ≤ k ≤ 10000000)";
    auto pValue = ReadProbability(p);
    auto kValue = ReadWholeNumber(k);
    auto betaValue = ReadProbability(beta);
    // Stand-ins for unreadable texts that raise no fault of their own.
    const TrialsInputs inputs{pValue.Or(0.5L), kValue.Or(1), betaValue.Or(0.5L)};
    const TrialsProblems judged = TrialsInputProblems(question, inputs);
    if (!ShowNotes({{p, pValue.Judge(judged.p)},
                    {k, kValue.Judge(judged.k)},
                    {beta, betaValue.Judge(judged.beta)}})) {
        chart->ShowUnusable();
        // The chart is cleared and the answer marked stale, so no answer to older inputs stays
        // shown.
        return ShowStaleAnswer();
    }
    const auto hits = static_cast<std::uint32_t>(inputs.k);
    const TrialsAnswer found = FindTrials(question, inputs.p, hits, inputs.beta);
    ShowAnswer(TrialsLines(question, hits, found, DecimalSeparator()));
    // Copies of the inputs and the found answer are captured, so the working matches what the
    // answer lines show.
    workingPanel->Show([question, p = inputs.p, hits, beta = inputs.beta, found](const WorkingStyle& style) {
        return TrialsSearch(question, p, hits, beta, found, style);
    });
    chart->Show(question, inputs.p, hits, inputs.beta, found, DecimalSeparator());
}

} // namespace stochalon
