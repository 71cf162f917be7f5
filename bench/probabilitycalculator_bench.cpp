// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "bench/typing.h"
#include "core/questionworking.h"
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

// The working the window writes at every keystroke at the largest parameters: the event's
// terms and the normal approximation, both standardised.
void BM_ProbabilityWorkingLargest(benchmark::State& state) {
    const Largest& largest = kLargest[state.range(0)];
    const DistributionType& type = *kDistributionTypes[largest.distribution];
    const std::vector<std::string> texts(largest.parameters.begin(), largest.parameters.end());
    const std::unique_ptr<Distribution> distribution = ReadDistribution(type, texts).distribution;
    const Question question{QuestionKind::Between, std::stold(largest.a), std::stold(largest.b), {}};
    const QuestionAnswer answer = AnswerQuestion(*distribution, question, ',');
    const NormalApproximation approximation =
        ApproximateNormally(*distribution, question, &type == &kBinomialType, ',');
    const TermNotation notation = NotationOf(type, texts);
    for (auto _ : state) {
        WorkingSteps working = QuestionWorking(*distribution, notation, answer, question, {});
        working.Append(ApproximationWorking(approximation, notation, question, {}));
        benchmark::DoNotOptimize(working);
    }
}
BENCHMARK(BM_ProbabilityWorkingLargest)
    ->ArgName("verteilung")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
