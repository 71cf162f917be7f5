// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/normal.h"

#include "core/exponential.h"
#include "tests/core/fault_kind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace stochalon {
namespace {

struct Inputs {
    Extended x;
    Extended mu;
    Extended sigma;
    std::int32_t n;
};

void PrintTo(const Inputs& in, std::ostream* os) {
    *os << "x=" << static_cast<double>(in.x) << " mu=" << static_cast<double>(in.mu)
        << " sigma=" << static_cast<double>(in.sigma) << " N=" << in.n;
}

Extended Integrate(const Inputs& in) {
    return IntegrateNormal(in.x, in.mu, in.sigma, in.n);
}

TEST(IntegrateNormal, SimpsonsRuleAndTheDistributionFunction) {
    // simpson: the rule's own value on the same grid, with exact nodes in 40-digit
    // arithmetic; phi: Φ((x − μ)/|σ|); bound: Simpson's error at that node density.
    const struct {
        Inputs in;
        long double simpson;
        long double phi;
        long double bound;
    } cases[] = {
        {{0, 0, 1, 100}, 0.5L, 0.5L, 1e-16L},
        {{1, 0, 1, 100}, 0.84134474609542954488L, 0.84134474606854294859L, 3e-11L},
        {{1, 0, 1, 10000}, 0.84134474606854294885L, 0.84134474606854294859L, 1e-18L},
        {{1.96L, 0, 1, 100}, 0.97500210484642332775L, 0.97500210485177956379L, 1e-11L},
        {{0.5L, 0, 1, 10}, 0.6914627311449686845L, 0.69146246127401310364L, 3e-7L},
        {{-1, 0, 1, 100}, 0.15865525390457045512L, 0.15865525393145705141L, 3e-11L},
        {{1, 0, 1, 128}, 0.84134474607855884683L, 0.84134474606854294859L, 2e-11L},
        // σ < 0 counts as |σ|.
        {{0, 0, -1, 100}, 0.5L, 0.5L, 1e-16L},
        {{2, 1, -0.5L, 50}, 0.977249866513442929L, 0.9772498680518207928L, 2e-9L},
        // The lower limit follows μ down: μ − 150·|σ|.
        {{-300, -300, 1, 100}, 0.5L, 0.5L, 1e-16L},
        {{-150, -100, 10, 10}, 2.866515809627849202e-7L, 2.866515718791939117e-7L, 1e-14L},
        // ... and a wide σ: from −1500.
        {{5, 0, 10, 10}, 0.69146246130090844544L, 0.69146246127401310364L, 3e-11L},
        {{4, 3, 2, 100}, 0.69146246127569399394L, 0.69146246127401310364L, 2e-12L},
        {{0.3L, 0.1L, 0.5L, 1000}, 0.65542174161036134166L, 0.65542174161032415447L, 4e-14L},
    };
    for (const auto& c : cases) {
        const Extended value = Integrate(c.in);
        EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.simpson), 1e-16)
            << ::testing::PrintToString(c.in);
        EXPECT_LE(std::fabs(value - c.phi), c.bound) << ::testing::PrintToString(c.in);
    }
}

TEST(IntegrateNormal, NothingAtOrBelowTheLowerLimit) {
    const Inputs cases[] = {
        {-1000, 0, 1, 100},
        {-200, 0, 1, 100}, // x = L
        {-199, 0, 1, 10},  // above L, every term below the extended range
        {-std::numeric_limits<Extended>::infinity(), 0, 1, 10},
        {-199.999999999L, 0, 1, 10}, // two intervals, both far below μ
    };
    for (const auto& in : cases)
        EXPECT_EQ(Integrate(in), 0.0L) << ::testing::PrintToString(in);
}

// Every node one by one, as the rule reads: the reference for the nodes that are skipped.
Extended SumOfEveryNode(const Inputs& in) {
    const Extended deviation = std::fabs(in.sigma);
    const Extended lower = std::min(-200.0L, in.mu - 150 * deviation);
    const Extended span = in.x - lower;
    const auto intervals = std::max(2, 2 * static_cast<std::int32_t>(std::ceil(span * in.n / 2)));
    const Extended h = span / intervals;
    const Extended root = std::sqrt(6.283185307179586477L);
    Extended sum = 0;
    for (std::int32_t j = 0; j <= intervals; ++j) {
        const Extended d = lower + j * h - in.mu;
        const Extended v = ExpOfNonPositive(d * d * -0.5L / (in.sigma * in.sigma));
        const int weight = j == 0 || j == intervals ? 1 : j % 2 == 1 ? 4 : 2;
        sum += weight == 1 ? v / root : v * weight / root;
    }
    return sum * h / (deviation * 3);
}

TEST(IntegrateNormal, SkippedNodesChangeNothing) {
    const Inputs cases[] = {
        {0, 0, 1, 100},
        {3000, 0, 1, 100},         // most nodes far above μ
        {7, 2.5L, 0.75L, 1000},    // far on both sides
        {0.3L, 0.1L, 0.001L, 100}, // σ much smaller than the step
        {5, 2, 30, 10},            // no node far enough to vanish
        {1e4L, -1e4L, 50, 10},     // from 150·σ below μ to 400·σ above
        {-150.5L, 0, 1, 100},      // only the subnormal terms of the last nodes before x
    };
    for (const auto& in : cases)
        EXPECT_EQ(Integrate(in), SumOfEveryNode(in)) << ::testing::PrintToString(in);
}

TEST(IntegrateNormal, Faults) {
    const struct {
        Inputs in;
        FaultKind kind;
    } cases[] = {
        {{0, 0, 0, 100}, FaultKind::FloatDivideByZero},
        {{-1000, 5, 0, 100}, FaultKind::FloatDivideByZero},    // also below the lower limit
        {{0, -300, -0.0L, 100}, FaultKind::FloatDivideByZero}, // a μ below −200 as well
        {{0, -200, 0, 100}, FaultKind::FloatInvalid},          // 0/0 in the first term
        // More than 2147483647 intervals: (x + 200)·N above 2147483646.
        {{214548.4L, 0, 1, 10000}, FaultKind::IntegerOverflow},
        {{2.2e8L, 0, 1, 10}, FaultKind::IntegerOverflow},
        {{std::numeric_limits<Extended>::infinity(), 0, 1, 10}, FaultKind::IntegerOverflow},
        {{1e4931L, 0, 1, 10000}, FaultKind::IntegerOverflow},
        {{0, 0, 1e4000L, 100}, FaultKind::IntegerOverflow}, // L = −1.5·10^4002
        // Squares beyond the extended range.
        {{0, 1e3000L, 1, 100}, FaultKind::FloatOverflow},
        {{0, 0, 1e4931L, 100}, FaultKind::FloatOverflow},      // 150·σ
        {{0, 0, 1e-2470L, 100}, FaultKind::FloatOverflow},     // d²/σ² at the lower limit
        {{0, 0, 1e-2500L, 100}, FaultKind::FloatDivideByZero}, // σ² is 0
        // A node density the dialog cannot set.
        {{0, 0, 1, 9}, FaultKind::Range},
        {{0, 0, 1, 10001}, FaultKind::Range},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KindOf([&] { Integrate(c.in); }), c.kind) << ::testing::PrintToString(c.in);
}

TEST(IntegrateNormal, LargestCountsOfIntervals) {
    // 2147483600 and 2147002000 intervals, nearly all skipped.
    EXPECT_NEAR(static_cast<double>(Integrate({214548.36L, 0, 1, 10000})), 1.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(Integrate({2.147e8L, 0, 1, 10})), 1.0, 1e-6);
}

TEST(ComputeNormal, NothingWhereTheGridCannotResolveTheDensity) {
    const struct {
        Inputs in;
        bool computed;
    } cases[] = {
        {{0, 0, 1, 100}, true},        {{0, 0, 0.01L, 100}, true}, // one step per standard deviation
        {{0, 0, -0.01L, 100}, true},                               // the sign of σ does not count
        {{0, 0, 0.0099L, 100}, false}, {{0, 0, 1e-6L, 100}, false},      {{1, 0, 1e-6L, 10000}, false},
        {{-5e9L, -5e9L, 1, 10}, true}, {{-1e11L, -1e11L, 1, 10}, false}, {{-1e20L, -1e20L, 1, 100}, false},
    };
    for (const auto& c : cases) {
        const auto phi = ComputeNormal({c.in.x, c.in.mu, c.in.sigma}, c.in.n);
        EXPECT_EQ(phi.has_value(), c.computed) << ::testing::PrintToString(c.in);
        if (phi) {
            EXPECT_TRUE(*phi >= 0 && *phi <= 1.0000001L) << ::testing::PrintToString(c.in);
        }
    }
    // The integration's faults come first.
    EXPECT_EQ(KindOf([] { ComputeNormal({0, 0, 0}, 100); }), FaultKind::FloatDivideByZero);
    EXPECT_EQ(KindOf([] { ComputeNormal({0, 1e3000L, 1}, 100); }), FaultKind::FloatOverflow);
}

TEST(ReadNormalInputs, AllThreeOrNothing) {
    const auto read = ReadNormalInputs("1.5", "-2", " 3e1");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->x, 1.5L);
    EXPECT_EQ(read->mu, -2.0L);
    EXPECT_EQ(read->sigma, 30.0L);
    EXPECT_EQ(ReadNormalInputs(".", "0", "1")->x, 0.0L);
    const char* rejected[] = {"", "-", "1-", "0,5", "--1", "1.2.3", "e5"};
    for (const char* text : rejected) {
        EXPECT_FALSE(ReadNormalInputs(text, "0", "1")) << text;
        EXPECT_FALSE(ReadNormalInputs("0", text, "1")) << text;
        EXPECT_FALSE(ReadNormalInputs("0", "1", text)) << text;
    }
}

} // namespace
} // namespace stochalon
