// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "bench/typing.h"
#include "dialogs/probabilitycalculator.h"
#include "dialogs/probabilitychart.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// The largest parameters of the window "Wahrscheinlichkeitsrechner": the distribution's
// index in the choice, its parameters, the asked range about μ and the text the typed
// parameter (the first) alternates with.
struct Largest {
    int distribution;
    std::vector<const char*> parameters;
    const char *a, *b, *other;
};
const Largest kLargest[] = {
    {0, {"16000", "0.5"}, "7900", "8100", "15999"},
    {1, {"16000", "8000", "8000"}, "3950", "4050", "15999"},
    {2, {"1000000"}, "999000", "1001000", "999999"},
};

// One typed digit in the window at the largest parameters, with the normal approximation
// switched on, until the window and its chart have been drawn again: every result, the
// bars, the shaded region and the normal curve change.
void BM_ProbabilityCalculatorTypingLargest(benchmark::State& state) {
    const Largest& largest = kLargest[state.range(0)];
    ProbabilityCalculatorWindow window;
    window.show();
    ProbabilityCalculatorPage& page = *window.page;
    page.distributionChoice->setCurrentIndex(largest.distribution);
    page.questionChoice->setCurrentIndex(3); // P(a ≤ X ≤ b)
    const std::vector<NotedField>& fields = page.parameters[largest.distribution];
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i].field->setText(QString::fromUtf8(largest.parameters[i]));
    page.a.field->setText(QString::fromUtf8(largest.a));
    page.b.field->setText(QString::fromUtf8(largest.b));
    page.approximationBox->setChecked(true);
    QCoreApplication::processEvents();
    TypeAlternately(state, &window, page.chart, fields[0].field, QString::fromUtf8(largest.other));
}
BENCHMARK(BM_ProbabilityCalculatorTypingLargest)
    ->ArgName("verteilung")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
