// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normal.h"

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// Φ(x) at the finest node density, N = 10000. The time goes into the nodes whose term is
// not 0, those within about 151·σ of μ below x; `terms` counts them.
void Integrate(benchmark::State& state, Extended x, Extended sigma, double terms) {
    for (auto _ : state)
        benchmark::DoNotOptimize(IntegrateNormal(x, 0, sigma, kMaxNodeDensity));
    state.counters["terms"] = terms;
}

// The dialog's defaults but for N: 1.5 million terms.
void BM_NormalAtTheMean(benchmark::State& state) {
    Integrate(state, 0, 1, 1.51e6);
}
BENCHMARK(BM_NormalAtTheMean)->Unit(benchmark::kMillisecond);

// Two billion intervals, nearly all of them far above μ and skipped: 3 million terms.
void BM_NormalFarAboveTheMean(benchmark::State& state) {
    Integrate(state, 200000, 1, 3.02e6);
}
BENCHMARK(BM_NormalFarAboveTheMean)->Unit(benchmark::kMillisecond);

// Just under ten million terms, the most that must answer within 0.3 s.
void BM_NormalTenMillionTerms(benchmark::State& state) {
    Integrate(state, 1000, 3.3L, 9.97e6);
}
BENCHMARK(BM_NormalTenMillionTerms)->Unit(benchmark::kMillisecond);

// A wide distribution: from 15000 below μ, 150 million terms.
void BM_NormalWide(benchmark::State& state) {
    Integrate(state, 0, 100, 1.51e8);
}
BENCHMARK(BM_NormalWide)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace stochalon
