// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Simulation window's experiments, each a plain run from a Startwert: the same seed and
// sizes give the same counts on every machine. A run that its StopCheck stops hands back
// the counts of the repetitions it finished, marked as incomplete.

#include "core/checked.h"
#include "core/hypothesistest.h"
#include "core/simulationrun.h"

#include <cstdint>
#include <vector>

namespace stochalon {

// The largest sizes a run takes (n and the urn's N are those of the other windows, at most
// 16000): enough for any lesson, and a run of each ends within seconds.
inline constexpr std::uint64_t kMaxRepetitions = 10'000'000;
inline constexpr std::uint32_t kMaxChainLength = 1'000'000;
inline constexpr std::uint64_t kMaxGaltonBalls = 1'000'000;

// How many of its planned repetitions (trials, balls) a run made.
struct RunExtent {
    std::uint64_t done = 0;
    std::uint64_t planned = 0;
    bool Complete() const { return done == planned; }
};

// How often each value k = 0 … size − 1 came out.
using Counts = std::vector<std::uint64_t>;

// The sample's mean and its standard deviation √(Σ (k − mean)² / M), the spread of the M
// values themselves, to stand beside μ and σ. Zero for an empty sample.
struct SampleSpread {
    Extended mean = 0;
    Extended deviation = 0;
};
SampleSpread SpreadOf(const Counts& counts);

// M repetitions of X ~ B(n, p).
struct CountedRun {
    RunExtent extent;
    Counts counts; // n + 1 values
};
CountedRun SimulateBinomial(Seed seed, std::uint32_t n, double p, std::uint64_t repetitions,
                            const StopCheck& stop);

// A relative frequency as a run goes: hits[i] hits after trials[i] trials. Every trial is
// kept up to kTracedEachUpTo, where the frequency swings most, then about kTracePoints more
// evenly spread, which is what a chart can show of a million.
struct FrequencyTrace {
    static constexpr std::uint64_t kTracedEachUpTo = 1000;
    static constexpr std::uint64_t kTracePoints = 2000;
    std::vector<std::uint64_t> trials, hits;
};

// One chain of m Bernoulli trials; its trace follows the share of successes.
struct SuccessChain {
    RunExtent extent;
    std::uint64_t successes = 0;
    FrequencyTrace trace;
};
SuccessChain SimulateSuccessChain(Seed seed, double p, std::uint32_t length, const StopCheck& stop);

// Balls through a Galton board of `rows` rows, each going right with probability p at every
// pin; counts[j] is the number of balls in bin j (j of their steps to the right).
CountedRun SimulateGaltonBoard(Seed seed, std::uint32_t rows, double p, std::uint64_t balls,
                               const StopCheck& stop);

// M samples of X ~ B(n, p), n the test's, each judged by the test's rejection region.
struct TestRun {
    RunExtent extent;
    std::uint64_t rejections = 0;
    FrequencyTrace trace; // of the share of rejections
};
TestRun SimulateTest(Seed seed, const HypothesisTest& test, double p, std::uint64_t repetitions,
                     const StopCheck& stop);
bool Rejects(const HypothesisTest& test, std::uint32_t k);

// M times n balls drawn from an urn of N balls, `marked` of them marked: once putting each
// ball back, once keeping it out. The counts are of the marked balls among the n drawn.
struct UrnRun {
    RunExtent extent;
    Counts withReplacement;    // n + 1 values, binomial B(n, marked/N)
    Counts withoutReplacement; // n + 1 values, hypergeometric
};
UrnRun SimulateUrn(Seed seed, std::uint32_t balls, std::uint32_t marked, std::uint32_t drawn,
                   std::uint64_t repetitions, const StopCheck& stop);

} // namespace stochalon
