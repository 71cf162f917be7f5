// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/kernels.h"
#include "core/rowcoefficients.h"
#include "core/tablestate.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace stochalon {
namespace {

// The row coefficients of the largest table: min(k, n-k) dependent divisions and
// multiplications per row, about 64 million steps in all.
void BM_RowCoefficients(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        for (std::int32_t k = 0; k < n; ++k)
            benchmark::DoNotOptimize(BinomialCoefficient(n, k));
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RowCoefficients)->Arg(16000)->Unit(benchmark::kMillisecond);

// The same coefficients as a table run gets them: four rows at a time, the second half of
// the table reusing the first.
void BM_RowCoefficientsOfATable(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    RowCoefficients coefficients;
    for (auto _ : state) {
        coefficients.Forget();
        for (std::int32_t k = 0; k < n; ++k)
            benchmark::DoNotOptimize(coefficients.Of(n, k));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RowCoefficientsOfATable)->Arg(16000)->Unit(benchmark::kMillisecond);

// The 21 cells of every row, with the coefficient already in place.
void BM_CumulativeCells(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    TableState table;
    const Extended rowCoefficient = 1;
    for (auto _ : state)
        for (std::uint32_t k = 0; k < n; ++k)
            for (std::int32_t c = 1; c <= 21; ++c)
                table.CumulativeTable[c][k + 1] = CumulativeCell(n, k, c, table.ColumnProbabilities[c],
                                                                 rowCoefficient, table.CumulativeTable);
    state.SetItemsProcessed(state.iterations() * n * 21);
}
BENCHMARK(BM_CumulativeCells)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
