// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/simulation.h"

#include "core/binomialsampler.h"
#include "core/galtonboard.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace stochalon {

namespace {

// Adds the points of a FrequencyTrace as a run goes.
class TraceRecorder {
  public:
    // The spacing is the planned length divided by kTracePoints, and at least 1. A run of
    // 1'000'000 keeps every 500th trial after the first 1000. A run shorter than 2000 keeps every
    // trial.
    TraceRecorder(FrequencyTrace& trace, std::uint64_t planned)
        : trace_(trace), spacing_(std::max<std::uint64_t>(1, planned / FrequencyTrace::kTracePoints)) {}

    void Add(std::uint64_t trials, std::uint64_t hits) {
        // Every trial up to kTracedEachUpTo is recorded; after that, only trial numbers that are
        // multiples of the spacing.
        if (trials <= FrequencyTrace::kTracedEachUpTo || trials % spacing_ == 0)
            Append(trials, hits);
    }
    // The run's last point, also where it ends between two spaced ones.
    void Close(std::uint64_t trials, std::uint64_t hits) {
        // The last point is added only when it was not recorded already, so no trial appears
        // twice. A run stopped before its first trial adds nothing.
        if (trials > 0 && (trace_.trials.empty() || trace_.trials.back() != trials))
            Append(trials, hits);
    }

  private:
    FrequencyTrace& trace_;
    std::uint64_t spacing_;

    void Append(std::uint64_t trials, std::uint64_t hits) {
        trace_.trials.push_back(trials);
        trace_.hits.push_back(hits);
    }
};

} // namespace

// A first pass gives the sample size and the mean, and a second sums the squared distances from
// that mean. For counts {1, 0, 1}: total 2, sum 2, mean 1, squares 1 + 1 = 2, deviation √(2/2) =
// 1.
SampleSpread SpreadOf(const Counts& counts) {
    Extended total = 0;
    Extended sum = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        total += static_cast<Extended>(counts[k]);
        sum += static_cast<Extended>(counts[k]) * static_cast<Extended>(k);
    }
    // With no values at all, the zero spread is returned before any division by zero.
    if (total == 0)
        return {};
    const Extended mean = sum / total;
    // Squares about the mean, not Σk² − M·mean², which loses the digits of a narrow sample.
    Extended squares = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        const Extended d = static_cast<Extended>(k) - mean;
        squares += static_cast<Extended>(counts[k]) * d * d;
    }
    return {mean, std::sqrt(squares / total)};
}

CountedRun SimulateBinomial(Seed seed, std::uint32_t n, double p, std::uint64_t repetitions,
                            const StopCheck& stop) {
    RandomEngine engine(seed);
    BinomialSampler draw(n, p);
    // There is one count for each value 0 … n, so the vector has n + 1 slots.
    CountedRun run{{0, repetitions}, Counts(static_cast<std::size_t>(n) + 1, 0)};
    RunPace pace(repetitions, stop);
    while (run.extent.done < repetitions) {
        ++checked::At(run.counts, draw(engine));
        ++run.extent.done;
        // The pace is asked only after the repetition is counted, so a stopped run's extent.done
        // still matches the counts.
        if (pace.Advance(1))
            break;
    }
    return run;
}

SuccessChain SimulateSuccessChain(Seed seed, double p, std::uint32_t length, const StopCheck& stop) {
    RandomEngine engine(seed);
    SuccessChain chain{{0, length}, 0, {}};
    TraceRecorder trace(chain.trace, length);
    RunPace pace(length, stop);
    while (chain.extent.done < length) {
        chain.successes += DrawSuccess(engine, p) ? 1 : 0;
        // The trial number is incremented before it is passed, so the trace starts at trial 1.
        trace.Add(++chain.extent.done, chain.successes);
        if (pace.Advance(1))
            break;
    }
    trace.Close(chain.extent.done, chain.successes);
    return chain;
}

CountedRun SimulateGaltonBoard(Seed seed, std::uint32_t rows, double p, std::uint64_t balls,
                               const StopCheck& stop) {
    RandomEngine engine(seed);
    CountedRun run{{0, balls}, Counts(static_cast<std::size_t>(rows) + 1, 0)};
    // Each ball takes one draw per row, so the pace counts balls · rows draws in all and advances
    // by rows per ball.
    RunPace pace(checked::MulInt<std::uint64_t>(balls, rows), stop);
    while (run.extent.done < balls) {
        // The number of set bits in the drawn path picks the bin, a value from 0 to rows.
        ++run.counts[static_cast<std::size_t>(std::popcount(DrawGaltonPath(engine, rows, p)))];
        ++run.extent.done;
        if (pace.Advance(rows))
            break;
    }
    return run;
}

bool Rejects(const HypothesisTest& test, std::uint32_t k) {
    // k is rejected if it lies in the left region (k ≤ its bound) or in the right one (k ≥ its
    // bound). A side the test does not have never rejects.
    return (test.low && k <= test.low->bound) || (test.high && k >= test.high->bound);
}

TestRun SimulateTest(Seed seed, const HypothesisTest& test, double p, std::uint64_t repetitions,
                     const StopCheck& stop) {
    RandomEngine engine(seed);
    BinomialSampler draw(test.n, p);
    TestRun run{{0, repetitions}, 0, {}};
    TraceRecorder trace(run.trace, repetitions);
    RunPace pace(repetitions, stop);
    while (run.extent.done < repetitions) {
        run.rejections += Rejects(test, draw(engine)) ? 1 : 0;
        trace.Add(++run.extent.done, run.rejections);
        if (pace.Advance(1))
            break;
    }
    trace.Close(run.extent.done, run.rejections);
    return run;
}

UrnRun SimulateUrn(Seed seed, std::uint32_t balls, std::uint32_t marked, std::uint32_t drawn,
                   std::uint64_t repetitions, const StopCheck& stop) {
    RandomEngine engine(seed);
    const std::size_t size = static_cast<std::size_t>(drawn) + 1;
    UrnRun run{{0, repetitions}, Counts(size, 0), Counts(size, 0)};
    // Each repetition makes drawn draws for each urn, 2 · drawn in all.
    RunPace pace(checked::MulInt<std::uint64_t>(repetitions, 2ull * drawn), stop);
    while (run.extent.done < repetitions) {
        std::uint32_t putBack = 0;
        for (std::uint32_t i = 0; i < drawn; ++i)
            putBack += DrawBelow(engine, balls) < marked ? 1 : 0;
        // Kept out: the urn shrinks by one ball with each draw, and by one marked ball with
        // each marked one drawn.
        std::uint32_t keptOut = 0;
        for (std::uint32_t i = 0; i < drawn; ++i)
            keptOut += DrawBelow(engine, balls - i) < marked - keptOut ? 1 : 0;
        // Both counts are at most drawn, so they index inside the drawn + 1 slots.
        ++run.withReplacement[putBack];
        ++run.withoutReplacement[keptOut];
        ++run.extent.done;
        if (pace.Advance(2ull * drawn))
            break;
    }
    return run;
}

} // namespace stochalon
