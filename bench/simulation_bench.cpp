// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/galtonboard.h"
#include "core/simulation.h"

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

// 10⁶ repetitions of X ~ B(16000, p), the Simulation window's largest n; the target is well
// under a second, whatever p: the sampler's time per draw must not grow with n. Argument:
// p in thousandths, from a mean of 16 to the widest spread at p = 0,5.
void BM_BinomialSimulationLargestN(benchmark::State& state) {
    const double p = static_cast<double>(state.range(0)) / 1000;
    for (auto _ : state)
        benchmark::DoNotOptimize(SimulateBinomial(20260317, 16000, p, 1'000'000, {}));
}
BENCHMARK(BM_BinomialSimulationLargestN)->Arg(1)->Arg(300)->Arg(500)->Unit(benchmark::kMillisecond);

// One step of the Galton board at 30 rows with 20 new balls a step, so 600 in flight: the
// window takes one or more such steps a frame, at 60 frames a second (16,7 ms a frame).
void BM_GaltonBoardStep(benchmark::State& state) {
    GaltonBoard board(20260317, kMaxGaltonRows, 0.5, 1'000'000'000, 20); // never runs dry
    for (std::uint32_t i = 0; i < kMaxGaltonRows; ++i)
        board.Step();
    for (auto _ : state) {
        board.Step();
        benchmark::DoNotOptimize(board.Falling().data());
    }
    state.counters["in flight"] = static_cast<double>(board.Falling().size());
}
BENCHMARK(BM_GaltonBoardStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stochalon
