// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomial.h"
#include "core/rowcoefficients.h"

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// The dialog's largest computation, n = k = 16000, each time for a new n as when the
// dialog opens: k+1 terms, their coefficients computed once each from the store (the
// second half of the row reuses the first), about 32 million division-and-multiplication
// steps, four rows side by side.
void BM_SingleBinomial(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    SumCoefficients coefficients;
    for (auto _ : state) {
        ComputeBinomial(2, 0.5L, 1, coefficients); // another n: the store starts cold
        benchmark::DoNotOptimize(ComputeBinomial(n, 0.5L, n, coefficients));
    }
}
BENCHMARK(BM_SingleBinomial)->Arg(16000)->Unit(benchmark::kMillisecond);

// The same for the n of the table shown, as when the dialog opens from the main window: the
// coefficients come from the table run.
void BM_SingleBinomialOfTheTablesN(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    RowCoefficients table;
    for (std::int32_t k = 0; k <= n; ++k)
        table.Of(n, k);
    SumCoefficients coefficients;
    coefficients.UseTable(&table);
    for (auto _ : state) {
        ComputeBinomial(2, 0.5L, 1, coefficients);
        benchmark::DoNotOptimize(ComputeBinomial(static_cast<std::uint32_t>(n), 0.5L,
                                                 static_cast<std::uint32_t>(n), coefficients));
    }
}
BENCHMARK(BM_SingleBinomialOfTheTablesN)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
