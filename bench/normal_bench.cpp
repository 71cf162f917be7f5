// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normal.h"

#include <benchmark/benchmark.h>

#include <string>

namespace stochalon {
namespace {

// Φ(x) at the finest node density, N = 10000, for μ = 0, σ = 1, 100, 1000 and 10^6, at
// x = μ, μ + 3σ and μ − 40σ. The work is the nodes of the window where the density
// shows, at most about half a million, whatever σ and x.
void BM_Normal(benchmark::State& state) {
    const Extended sigma = static_cast<Extended>(state.range(0));
    const Extended x = sigma * static_cast<Extended>(state.range(1));
    for (auto _ : state)
        benchmark::DoNotOptimize(IntegrateNormal(x, 0, sigma, kMaxNodeDensity));
    state.SetLabel("x = μ " + std::string(state.range(1) < 0 ? "− " : "+ ") +
                   std::to_string(std::abs(state.range(1))) + "σ");
}
BENCHMARK(BM_Normal)
    ->ArgsProduct({{1, 100, 1000, 1000000}, {0, 3, -40}})
    ->ArgNames({"sigma", "x"})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
