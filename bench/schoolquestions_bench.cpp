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

#include <utility>
#include <vector>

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
// for. The page starts from `presets`; the field `typed` alternates between two texts, so
// that every step computes anew.
template <typename Page> struct Typing {
    std::vector<std::pair<NotedField Page::*, const char*>> presets;
    NotedField Page::*typed;
    const char* texts[2];
};

template <typename Page> void BM_PageTyping(benchmark::State& state, const Typing<Page>& typing) {
    Page page;
    for (const auto& [field, text] : typing.presets)
        (page.*field).field->setText(QString::fromUtf8(text));
    page.show();
    QCoreApplication::processEvents();
    QLineEdit* typed = (page.*typing.typed).field;
    bool second = false;
    for (auto _ : state) {
        typed->setText(QString::fromUtf8(typing.texts[second]));
        second = !second;
        page.repaint();
        QCoreApplication::processEvents();
    }
}

// The slowest search again, with the chart of its curve.
const Typing<MinimumTrialsPage> kMinimumTrials{
    {{&MinimumTrialsPage::p, "0.001"}, {&MinimumTrialsPage::k, "50"}},
    &MinimumTrialsPage::beta,
    {"0.999", "0.998"}};
// The others at n = 16000.
const Typing<QuantilePage> kQuantiles{{{&QuantilePage::n, "16000"}}, &QuantilePage::q, {"0.95", "0.05"}};
// 213 and 761 bars in the chart.
const Typing<SigmaIntervalPage> kSigmaIntervals{
    {{&SigmaIntervalPage::n, "16000"}}, &SigmaIntervalPage::p, {"0.02", "0.5"}};
const Typing<ConfidenceIntervalPage> kConfidenceIntervals{
    {{&ConfidenceIntervalPage::n, "16000"}}, &ConfidenceIntervalPage::k, {"320", "8000"}};

BENCHMARK_CAPTURE(BM_PageTyping, Mindestens, kMinimumTrials)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageTyping, Quantile, kQuantiles)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageTyping, SigmaUmgebung, kSigmaIntervals)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PageTyping, Konfidenzintervall, kConfidenceIntervals)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
