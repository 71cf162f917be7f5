// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomial.h"

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// The dialog's largest computation, n = k = 16000: k+1 terms, each with its coefficient
// computed afresh, about 64 million division-and-multiplication steps.
void BM_SingleBinomial(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeBinomial(n, 0.5L, n));
}
BENCHMARK(BM_SingleBinomial)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
