// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "bench/typing.h"
#include "core/hypothesistest.h"
#include "dialogs/hypothesistestchart.h"
#include "dialogs/hypothesistestpage.h"
#include "dialogs/rangewindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// Everything the test page computes for one change at n = 16000: the regions (binary
// searches over the distribution function), β and the power at p₁, and the curve of
// about 450 points, each of two or three tails. Argument: the side, as TestSide counts.
void BM_HypothesisTestLargestN(benchmark::State& state) {
    const auto side = static_cast<TestSide>(state.range(0));
    for (auto _ : state) {
        const HypothesisTest test = ComputeHypothesisTest(16000, 0.3L, 0.05L, side);
        benchmark::DoNotOptimize(ErrorsAt(test, 0.31L));
        benchmark::DoNotOptimize(OperatingCharacteristic(test, 0.3L, 0.31L));
    }
}
BENCHMARK(BM_HypothesisTestLargestN)
    ->Arg(static_cast<int>(TestSide::Left))
    ->Arg(static_cast<int>(TestSide::TwoSided))
    ->Unit(benchmark::kMillisecond);

// One typed digit on the test page of the real window at n = 16000, until the page, chart
// included, has been drawn again: the answer the user waits for. Argument 0 types α, which
// only this page reads; argument 1 types p₀, which is the window's shared p: the other
// pages take the text, and compute only when shown.
void BM_HypothesisTestPageTypingLargestN(benchmark::State& state) {
    BinomialRangeWindow window([] { return BinomialStart{16000, 0.30L, 1}; }); // p = 0,3
    window.show();
    window.Opening();
    HypothesisTestPage& page = *window.testPage;
    window.pages->setCurrentWidget(&page);
    page.p1.field->setText(QStringLiteral("0.31"));
    QCoreApplication::processEvents();
    const bool typeP0 = state.range(0) == 1;
    QLineEdit* field = typeP0 ? page.p0.field : page.alpha.field;
    // The regions, the errors and the curve change at every step.
    TypeAlternately(state, &window, page.chart, field,
                    typeP0 ? QStringLiteral("0.29") : QStringLiteral("0.01"));
}
BENCHMARK(BM_HypothesisTestPageTypingLargestN)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
