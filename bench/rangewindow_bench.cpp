// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialrange.h"
#include "dialogs/binomialchart.h"
#include "dialogs/rangepage.h"
#include "dialogs/rangewindow.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// Everything the window computes for one change of a field at n = 16000: the interval,
// the regions (binary searches over the distribution function) and the chart's 761 bars.
void BM_RangesLargestN(benchmark::State& state) {
    const Extended p = state.range(0) / 100.0L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ComputeBinomialInterval(16000, p, 7900, 8100));
        benchmark::DoNotOptimize(ComputeRejectionRegions(16000, p, 0.05L));
        benchmark::DoNotOptimize(BinomialBars(16000, p, VisibleBars(16000, p)));
    }
}
BENCHMARK(BM_RangesLargestN)->Arg(50)->Arg(2)->Unit(benchmark::kMillisecond);

// One typed digit in the real window at n = 16000, until the window, chart included, has
// been drawn again: the answer the user waits for.
void BM_RangeWindowTypingLargestN(benchmark::State& state) {
    BinomialRangeWindow window([] { return BinomialStart{16000, 11, 1}; });
    window.show();
    window.Opening();
    BinomialRangePage& page = *window.rangePage;
    page.chart->SetCumulativeVisible(true);
    QCoreApplication::processEvents();
    bool other = false;
    for (auto _ : state) {
        // α alternates between 0.05 and 0.01: the regions, their texts and the chart change.
        page.alphaField->setText(other ? QStringLiteral("0.05") : QStringLiteral("0.01"));
        other = !other;
        window.repaint();
        page.chart->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RangeWindowTypingLargestN)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
