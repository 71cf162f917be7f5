// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/confidenceinterval.h"
#include "core/minimumtrials.h"
#include "core/quantile.h"
#include "core/sigmainterval.h"
#include "dialogs/confidenceintervalpage.h"
#include "dialogs/minimumtrialspage.h"
#include "dialogs/quantilepage.h"
#include "dialogs/sigmaintervalpage.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// The slowest search: P(X ≥ 50) ≥ 0,999 for p = 0,001 needs n = 74712, about 17 bisection
// steps over tails of distributions that wide.
void BM_SmallestTrialsSlowest(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(FindTrials(TrialsQuestion::AtLeast, 0.001L, 50, 0.999L));
}
BENCHMARK(BM_SmallestTrialsSlowest)->Unit(benchmark::kMillisecond);

// The other questions at n = 16000.
void BM_SchoolQuestionsLargestN(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeQuantiles(16000, 0.02L, 0.95L));
        benchmark::DoNotOptimize(ComputeSigmaIntervals(16000, 0.02L));
        benchmark::DoNotOptimize(ComputeConfidenceIntervals(16000, 320, 0.99L));
    }
}
BENCHMARK(BM_SchoolQuestionsLargestN)->Unit(benchmark::kMillisecond);

// One typed change on a real page until the page has been drawn again: what the user waits
// for. The field alternates between two texts, so that every step computes anew.
template <typename Page>
void PageTyping(benchmark::State& state, Page& page, QLineEdit* field, const QString& one,
                const QString& other) {
    page.show();
    QCoreApplication::processEvents();
    bool second = false;
    for (auto _ : state) {
        field->setText(second ? other : one);
        second = !second;
        page.repaint();
        QCoreApplication::processEvents();
    }
}

void BM_MinimumTrialsPageTyping(benchmark::State& state) {
    MinimumTrialsPage page;
    page.p.field->setText(QStringLiteral("0.001"));
    page.k.field->setText(QStringLiteral("50"));
    PageTyping(state, page, page.beta.field, QStringLiteral("0.999"), QStringLiteral("0.998"));
}
BENCHMARK(BM_MinimumTrialsPageTyping)->Unit(benchmark::kMillisecond);

void BM_QuantilePageTypingLargestN(benchmark::State& state) {
    QuantilePage page;
    page.n.field->setText(QStringLiteral("16000"));
    PageTyping(state, page, page.q.field, QStringLiteral("0.95"), QStringLiteral("0.05"));
}
BENCHMARK(BM_QuantilePageTypingLargestN)->Unit(benchmark::kMillisecond);

void BM_SigmaIntervalPageTypingLargestN(benchmark::State& state) {
    SigmaIntervalPage page;
    page.n.field->setText(QStringLiteral("16000"));
    PageTyping(state, page, page.p.field, QStringLiteral("0.02"), QStringLiteral("0.5"));
}
BENCHMARK(BM_SigmaIntervalPageTypingLargestN)->Unit(benchmark::kMillisecond);

void BM_ConfidenceIntervalPageTypingLargestN(benchmark::State& state) {
    ConfidenceIntervalPage page;
    page.n.field->setText(QStringLiteral("16000"));
    PageTyping(state, page, page.k.field, QStringLiteral("320"), QStringLiteral("8000"));
}
BENCHMARK(BM_ConfidenceIntervalPageTypingLargestN)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
