// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomialrange.h"
#include "core/binomialsampler.h"
#include "core/galtonboard.h"
#include "core/hypergeometric.h"
#include "core/simulation.h"
#include "core/simulationseed.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace stochalon {
namespace {

constexpr Seed kSeed = 20260317;
constexpr std::uint64_t kDraws = 100'000;

std::vector<Extended> BinomialProbabilities(std::uint32_t n, Extended p) {
    std::vector<Extended> probabilities(n + 1, 0);
    for (const Bar& bar : BinomialBars(n, p, {0, n}))
        probabilities[bar.k] = bar.probability;
    return probabilities;
}

std::vector<Extended> HypergeometricProbabilities(std::uint32_t N, std::uint32_t M, std::uint32_t n) {
    std::vector<Extended> probabilities(n + 1, 0);
    for (std::uint32_t k = 0; k <= std::min(n, M); ++k)
        if (n - k <= N - M)
            probabilities[k] = ComputeHypergeometric({N, M, n, k});
    return probabilities;
}

// Pearson's χ² test of the observed counts against the exact probabilities, with neighbouring
// k pooled until each cell expects at least 5 draws; fails above the 0,999 quantile. At a
// fixed seed the verdict is fixed too: a sampler that is right passes every time.
::testing::AssertionResult FitsDistribution(const Counts& observed,
                                            const std::vector<Extended>& probabilities) {
    const Extended total =
        static_cast<Extended>(std::accumulate(observed.begin(), observed.end(), std::uint64_t{0}));
    std::vector<std::pair<Extended, Extended>> cells; // expected, observed
    Extended expected = 0, seen = 0;
    for (std::size_t k = 0; k < observed.size(); ++k) {
        expected += probabilities[k] * total;
        seen += static_cast<Extended>(observed[k]);
        if (expected >= 5) {
            cells.emplace_back(expected, seen);
            expected = seen = 0;
        }
    }
    if (cells.empty())
        return ::testing::AssertionFailure() << "no cell expects 5 draws";
    cells.back().first += expected;
    cells.back().second += seen;
    if (cells.size() == 1)
        return cells.front().second == total ? ::testing::AssertionSuccess()
                                             : ::testing::AssertionFailure() << "draws outside 0 … n";
    Extended chiSquare = 0;
    for (const auto& [e, o] : cells)
        chiSquare += (o - e) * (o - e) / e;
    const double threshold = quantile(boost::math::chi_squared(static_cast<double>(cells.size() - 1)), 0.999);
    if (chiSquare <= threshold)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "χ² = " << static_cast<double>(chiSquare) << " over "
                                         << cells.size() - 1 << " degrees of freedom, above " << threshold;
}

// The sample mean within five standard errors σ/√M of μ = n·p.
::testing::AssertionResult MeanNear(const Counts& counts, std::uint32_t n, Extended p) {
    const Extended mu = n * p;
    const Extended standardError = std::sqrt(n * p * (1 - p) / static_cast<Extended>(kDraws));
    const Extended mean = SpreadOf(counts).mean;
    if (std::fabs(mean - mu) <= 5 * standardError)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "mean " << static_cast<double>(mean) << ", μ = " << static_cast<double>(mu);
}

// Both of Boost's methods (inversion below a mean of 11, BTRD above), each with p below and
// above 1/2 (the sampler mirrors p > 1/2), p near 0 and 1, and the largest n.
TEST(BinomialSampler, DrawsFitTheExactDistribution) {
    const struct {
        std::uint32_t n;
        double p;
    } cases[] = {{10, 0.5},      {30, 0.02},      {30, 0.98},    {100, 0.3},
                 {100, 0.85},    {1000, 1e-3},    {1000, 0.999}, {16000, 0.5},
                 {16000, 0.013}, {16000, 0.9995}, {16000, 1e-5}, {16000, 1 - 1e-5}};
    for (const auto& c : cases) {
        SCOPED_TRACE("n = " + std::to_string(c.n) + ", p = " + std::to_string(c.p));
        const CountedRun run = SimulateBinomial(kSeed, c.n, c.p, kDraws, {});
        EXPECT_TRUE(FitsDistribution(run.counts, BinomialProbabilities(c.n, c.p)));
        EXPECT_TRUE(MeanNear(run.counts, c.n, c.p));
    }
}

TEST(BinomialSampler, CertainOutcomesAtPZeroAndOne) {
    EXPECT_EQ(SimulateBinomial(kSeed, 50, 0.0, 1000, {}).counts[0], 1000u);
    EXPECT_EQ(SimulateBinomial(kSeed, 50, 1.0, 1000, {}).counts[50], 1000u);
}

// Draws kept from this build: a change of generator or algorithm, which would give the
// users' stored Startwerte other results, shows here.
TEST(BinomialSampler, SameSeedSameDraws) {
    const struct {
        std::uint32_t n;
        double p;
        std::vector<std::uint32_t> draws;
    } cases[] = {{20, 0.3, {2, 7, 3, 5, 4}}, {16000, 0.5, {7903, 8065, 7928, 7989, 7948}}};
    for (const auto& c : cases) {
        RandomEngine engine(kSeed);
        BinomialSampler draw(c.n, c.p);
        std::vector<std::uint32_t> draws;
        for (int i = 0; i < 5; ++i)
            draws.push_back(draw(engine));
        EXPECT_EQ(draws, c.draws) << "n = " << c.n;
    }
}

TEST(Simulation, UrnDrawsFitBinomialAndHypergeometric) {
    const UrnRun run = SimulateUrn(kSeed, 20, 7, 6, kDraws, {});
    EXPECT_TRUE(FitsDistribution(run.withReplacement, BinomialProbabilities(6, 7.0L / 20)));
    EXPECT_TRUE(FitsDistribution(run.withoutReplacement, HypergeometricProbabilities(20, 7, 6)));
    // All balls drawn: the marked ones are all there, every time.
    EXPECT_EQ(SimulateUrn(kSeed, 12, 5, 12, 100, {}).withoutReplacement[5], 100u);
}

TEST(Simulation, GaltonBinsFitTheBinomialDistribution) {
    const CountedRun run = SimulateGaltonBoard(kSeed, 12, 0.35, kDraws, {});
    EXPECT_TRUE(FitsDistribution(run.counts, BinomialProbabilities(12, 0.35)));
}

// The animated board fills its bins ball for ball as the run does, from the same Startwert.
TEST(GaltonBoard, StepsFillTheBinsOfTheRun) {
    GaltonBoard board(kSeed, 9, 0.5, 500, 7);
    std::size_t mostFalling = 0;
    while (!board.Finished()) {
        board.Step();
        mostFalling = std::max(mostFalling, board.Falling().size());
        for (const FallingBall& ball : board.Falling())
            EXPECT_LE(ball.Column(), ball.row);
    }
    EXPECT_EQ(mostFalling, 9u * 7);
    EXPECT_EQ(board.Landed(), 500u);
    EXPECT_EQ(board.Bins(), SimulateGaltonBoard(kSeed, 9, 0.5, 500, {}).counts);
}

TEST(Simulation, TestRejectsAsOftenAsTheExactPower) {
    const struct {
        double p;
        const char* what;
    } cases[] = {{0.5, "α under H₀"}, {0.6, "power"}, {0.45, "power on the other side"}};
    const HypothesisTest test =
        ComputeHypothesisTest(100, ExactProbability(0.5L), ExactProbability(0.05L), TestSide::TwoSided);
    for (const auto& c : cases) {
        const TestRun run = SimulateTest(kSeed, test, c.p, kDraws, {});
        const Extended exact = ErrorsAt(test, c.p).power;
        const Extended frequency = static_cast<Extended>(run.rejections) / kDraws;
        EXPECT_NEAR(static_cast<double>(frequency), static_cast<double>(exact),
                    5 * std::sqrt(static_cast<double>(exact * (1 - exact)) / kDraws))
            << c.what;
    }
}

TEST(Simulation, RelativeFrequencySettlesNearP) {
    const SuccessChain chain = SimulateSuccessChain(kSeed, 0.3, 1'000'000, {});
    ASSERT_EQ(chain.trace.trials.back(), 1'000'000u);
    EXPECT_EQ(chain.trace.hits.back(), chain.successes);
    // Each of the first thousand trials, then about two thousand points spread evenly.
    EXPECT_EQ(chain.trace.trials[999], 1000u);
    EXPECT_LE(chain.trace.trials.size(), 1000u + FrequencyTrace::kTracePoints + 1);
    const double last = static_cast<double>(chain.successes) / 1e6;
    EXPECT_NEAR(last, 0.3, 5 * std::sqrt(0.3 * 0.7 / 1e6));
}

// A stop at the first check leaves the repetitions made so far, counted, and the run marked
// incomplete; every experiment hears it.
TEST(Simulation, StoppedRunKeepsWhatItHas) {
    const StopCheck stopAtOnce = [](std::uint64_t, std::uint64_t) { return true; };
    const CountedRun binomial = SimulateBinomial(kSeed, 100, 0.5, kMaxRepetitions, stopAtOnce);
    EXPECT_FALSE(binomial.extent.Complete());
    EXPECT_EQ(binomial.extent.done, RunPace::kDrawsBetweenChecks);
    EXPECT_EQ(std::accumulate(binomial.counts.begin(), binomial.counts.end(), std::uint64_t{0}),
              binomial.extent.done);
    const SuccessChain chain = SimulateSuccessChain(kSeed, 0.5, kMaxChainLength, stopAtOnce);
    EXPECT_FALSE(chain.extent.Complete());
    EXPECT_EQ(chain.trace.trials.back(), chain.extent.done);
    EXPECT_FALSE(SimulateGaltonBoard(kSeed, 30, 0.5, kMaxGaltonBalls, stopAtOnce).extent.Complete());
    const HypothesisTest test =
        ComputeHypothesisTest(100, ExactProbability(0.5L), ExactProbability(0.05L), TestSide::Left);
    EXPECT_FALSE(SimulateTest(kSeed, test, 0.5, kMaxRepetitions, stopAtOnce).extent.Complete());
    EXPECT_FALSE(SimulateUrn(kSeed, 100, 30, 10, kMaxRepetitions, stopAtOnce).extent.Complete());
}

TEST(SimulationSeed, ReadsTypedStartwerte) {
    const struct {
        const char* text;
        std::optional<Seed> seed;
        std::optional<std::string> problem;
    } cases[] = {
        {"", std::nullopt, std::nullopt},
        {" 42 ", 42, std::nullopt},
        {"18446744073709551615", 18446744073709551615ull, std::nullopt},
        {"18446744073709551616", std::nullopt, "Der Startwert darf höchstens 18446744073709551615 sein"},
        {"-1", std::nullopt, "Der Startwert ist keine ganze Zahl"},
        {"1e3", std::nullopt, "Der Startwert ist keine ganze Zahl"},
        {"1,5", std::nullopt, "Der Startwert ist keine ganze Zahl"},
    };
    for (const auto& c : cases) {
        const FieldReading<Seed> reading = ReadSeedText(c.text);
        EXPECT_EQ(reading.number, c.seed) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
}

} // namespace
} // namespace stochalon
