// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/hypothesistest.h"
#include "dialogs/hypothesistestpage.h"
#include "dialogs/hypothesistestpagechart.h"
#include "dialogs/sharedinputs.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// Everything the test page computes for one change at n = 16000: the regions (binary
// searches over the distribution function), β and the power at p₁, and the curve of
// about 800 points, each of two or four tails. Argument: the side, as TestSide counts.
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

// One typed digit on the real page at n = 16000, until the page, chart included, has been
// drawn again: the answer the user waits for.
void BM_HypothesisTestPageTypingLargestN(benchmark::State& state) {
    SharedBinomialInputs shared;
    HypothesisTestPage page(shared);
    page.resize(1020, 560);
    page.show();
    shared.Set(QStringLiteral("16000"), QStringLiteral("0.3"));
    page.p1Field->setText(QStringLiteral("0.31"));
    QCoreApplication::processEvents();
    bool other = false;
    for (auto _ : state) {
        // α alternates between 0.05 and 0.01: the regions, the errors and the curve change.
        page.alphaField->setText(other ? QStringLiteral("0.05") : QStringLiteral("0.01"));
        other = !other;
        page.repaint();
        page.chart->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_HypothesisTestPageTypingLargestN)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
