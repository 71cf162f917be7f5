// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/numbertext.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <random>
#include <vector>

namespace stochalon {
namespace {

constexpr std::size_t kValueCount = 4096; // a power of two, for the cheap index mask

// Cell values as a table column holds them: cumulative probabilities spread over [0, 1],
// with a share of tiny values from the far tail and of values just below 1.
std::vector<Extended> TableValues() {
    std::mt19937_64 random(1);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<Extended> values(kValueCount);
    for (std::size_t i = 0; i < kValueCount; ++i) {
        const Extended u = unit(random);
        switch (i % 4) {
        case 0:
            values[i] = std::pow(10.0L, -300 * u);
            break;
        case 1:
            values[i] = 1 - std::pow(10.0L, -20 * u);
            break;
        default:
            values[i] = u;
        }
    }
    return values;
}

// Powers of ten with exponents spread evenly over [lowest, highest).
std::vector<Extended> PowersOfTen(unsigned seed, double lowest, double highest) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> exponent(lowest, highest);
    std::vector<Extended> values(kValueCount);
    for (Extended& value : values)
        value = std::pow(10.0L, static_cast<Extended>(exponent(random)));
    return values;
}

void BM_FixedText(benchmark::State& state) {
    const std::vector<Extended> values = TableValues();
    const auto decimals = static_cast<int>(state.range(0));
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(FixedText(values[i++ % kValueCount], 0, decimals));
}
BENCHMARK(BM_FixedText)->Arg(4)->Arg(9);

void GeneralTextOf(benchmark::State& state, const std::vector<Extended>& values) {
    std::size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GeneralText(values[i++ % kValueCount], ','));
}

void BM_GeneralText(benchmark::State& state) {
    // Results of the single-value dialogs: probabilities, factorials, coefficients, small
    // Poisson terms; all within 1e-10 … 1e17, the range the exact integer path covers.
    GeneralTextOf(state, PowersOfTen(2, -10, 17));
}
BENCHMARK(BM_GeneralText);

void BM_GeneralTextExtreme(benchmark::State& state) {
    // Values outside that range, which the C library's printer converts.
    GeneralTextOf(state, PowersOfTen(3, -4900, 4900));
}
BENCHMARK(BM_GeneralTextExtreme);

} // namespace
} // namespace stochalon
