// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialtails.h"
#include "core/exacttails.h"
#include "core/exacttext.h"

#include <benchmark/benchmark.h>

#include <string>

namespace stochalon {
namespace {

Rational Read(const char* text) {
    std::optional<std::string> problem;
    return ReadExactText(text, "p", problem).value();
}

// The exact comparison of a tail of n trials with p of 17 decimal digits (b^n of up to
// 900 000 bits), at k = n/2 (the most terms) and at k = n/8. Target: well under 1 s at
// n = 16000, a few ms at n = 1000.
void BM_ExactTailComparison(benchmark::State& state) {
    const auto n = static_cast<std::uint32_t>(state.range(0));
    const auto k = static_cast<std::uint32_t>(state.range(1));
    const Rational p = Read("0,12345678901234567");
    const Rational q = Read("0,5");
    for (auto _ : state)
        benchmark::DoNotOptimize(CompareAtMostExactly(n, p, k, q));
}
BENCHMARK(BM_ExactTailComparison)
    ->Args({16000, 8000})
    ->Args({16000, 2000})
    ->Args({1000, 500})
    ->Args({1000, 125})
    ->Unit(benchmark::kMillisecond);

// The tail as a reduced fraction: the comparison's sum and one greatest common divisor.
void BM_ExactTailReduced(benchmark::State& state) {
    const Rational p = Read("0,12345678901234567");
    for (auto _ : state)
        benchmark::DoNotOptimize(ExactAtMost(16000, p, 2000));
}
BENCHMARK(BM_ExactTailReduced)->Unit(benchmark::kMillisecond);

// What the decision adds to a search step when the extended tail decides alone, beside the
// extended tail itself.
void BM_ClearDecision(benchmark::State& state) {
    const Rational p = Read("0,3");
    const Rational beta = Read("0,9");
    const Extended approx = BinomialTails(1000, 0.3L).AtMost(290);
    for (auto _ : state)
        benchmark::DoNotOptimize(CompareAtMost(1000, p, 290, beta, approx));
}
BENCHMARK(BM_ClearDecision);

void BM_ExtendedTail(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(BinomialTails(1000, 0.3L).AtMost(290));
}
BENCHMARK(BM_ExtendedTail);

} // namespace
} // namespace stochalon
