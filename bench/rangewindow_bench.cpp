// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "bench/typing.h"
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
// been drawn again: the answer the user waits for. The field alternates between two texts:
// α between 0.05 and 0.01 (the regions, their texts and the chart's marks change), or n
// between 16000 and 1600 (every result and all of the chart's bars change).
void BM_RangeWindowTypingLargestN(benchmark::State& state) {
    BinomialRangeWindow window([] { return BinomialStart{16000, 0.50L, 1}; });
    window.show();
    window.Opening();
    BinomialRangePage& page = *window.rangePage;
    page.chart->SetCumulativeVisible(true);
    QCoreApplication::processEvents();
    const bool typingN = state.range(0) == 1;
    QLineEdit* field = typingN ? page.n.field : page.alpha.field;
    TypeAlternately(state, &window, page.chart, field,
                    typingN ? QStringLiteral("1600") : QStringLiteral("0.01"));
}
BENCHMARK(BM_RangeWindowTypingLargestN)->ArgName("n")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
