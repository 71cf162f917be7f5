// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/hypergeometric.h"

#include "core/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stochalon {
namespace {

// The inputs are read as {N, M, n, k}. They are valid when 1 ≤ N ≤ 16000, M ≤ N, n ≤ N, k ≤ M and
// k ≤ n. {10, 0, 3, 1} fails because k > M.
TEST(HypergeometricInputMessage, TheLabelledRanges) {
    const struct {
        HypergeometricInputs in;
        bool valid;
    } cases[] = {
        {{10, 4, 3, 2}, true},
        {{1, 1, 1, 1}, true},
        {{16000, 8000, 8000, 4000}, true},
        {{16000, 16000, 16000, 16000}, true},
        {{10, 0, 3, 0}, true}, // nothing marked
        {{10, 4, 0, 0}, true}, // nothing drawn
        {{10, 4, 3, 0}, true},
        {{10, 8, 5, 1}, true}, // impossible, but within the ranges: P = 0
        {{0, 0, 0, 0}, false},
        {{16001, 4, 3, 2}, false},
        {{4294967295u, 4, 3, 2}, false},
        {{10, 11, 3, 2}, false}, // M > N
        {{10, 4, 5, 5}, false},  // k > M
        {{10, 4, 11, 2}, false}, // n > N
        {{10, 4, 3, 4}, false},  // k > n
        {{10, 0, 3, 1}, false},
    };
    for (const auto& c : cases) {
        // An empty optional means the inputs are valid. Any fault gives the same single message.
        const auto message = HypergeometricInputMessage(c.in);
        // Lists the four inputs for the failure text.
        const auto call = ::testing::Message() << c.in.N << " " << c.in.M << " " << c.in.n << " " << c.in.k;
        if (c.valid)
            EXPECT_FALSE(message) << call;
        else
            EXPECT_EQ(message, "fehlerhafte Eingabe!") << call;
    }
}

// References computed exactly as fractions of whole numbers (Python's math.comb and
// fractions), then rounded to 30 digits.
TEST(ComputeHypergeometric, AgreesWithExactValues) {
    // The tolerance is relative. A tolerance of 0 demands exact equality, as for the certain
    // outcomes with probability 1. As a check, {10, 4, 3, 2} gives C(4,2) · C(6,1) / C(10,3) =
    // 36/120 = 0,3.
    const struct {
        HypergeometricInputs in;
        long double expected;
        long double relativeTolerance;
    } cases[] = {
        {{10, 4, 3, 2}, 0.3L, 1e-18L},
        {{49, 6, 6, 6}, 7.15112384201851626194166170379e-8L, 1e-18L},
        {{49, 6, 6, 3}, 0.0176504038668701018377244094173L, 1e-18L},
        {{10, 4, 3, 0}, 0.166666666666666666666666666667L, 1e-18L},
        {{10, 0, 3, 0}, 1.0L, 0},
        {{5, 5, 0, 0}, 1.0L, 0},
        {{7, 3, 7, 3}, 1.0L, 0},
        {{16000, 1, 1, 0}, 0.9999375L, 1e-18L},
        {{100, 50, 50, 25}, 0.158384661161330425769350173711L, 1e-17L},
        {{16000, 16000, 16000, 16000}, 1.0L, 0},
        {{16000, 8000, 8000, 4000}, 0.0126150712647776410085233843917L, 1e-15L},
        // The smallest quotient R: C(8000,0) / C(16000,8000).
        {{16000, 8000, 8000, 0}, 5.25044474033655684644387118477e-4815L, 1e-15L},
    };
    for (const auto& c : cases) {
        const Extended p = ComputeHypergeometric(c.in);
        const auto call = ::testing::Message() << c.in.N << " " << c.in.M << " " << c.in.n << " " << c.in.k;
        // The bound scales with the expected value, so the 5e-4815 case is judged at its own size
        // and not against an absolute error.
        EXPECT_LE(std::fabs(p - c.expected), c.relativeTolerance * c.expected) << call;
    }
}

TEST(ComputeHypergeometric, MoreUnmarkedDrawnThanThereAreGivesZero) {
    // Four unmarked items would have to come from two.
    EXPECT_EQ(ComputeHypergeometric({10, 8, 5, 1}), 0.0L);
    // Only one unmarked item exists here, yet 15999 would have to be drawn.
    EXPECT_EQ(ComputeHypergeometric({16000, 15999, 16000, 1}), 0.0L);
    // A zero probability is written as "0".
    EXPECT_EQ(GeneralText(ComputeHypergeometric({10, 8, 5, 1}), ','), "0");
}

TEST(ComputeHypergeometric, TextsAsTheDialogShowsThem) {
    // GeneralText writes about 15 significant digits in the given separator. Small values switch
    // to E notation, as in 7.15112384201852E-8.
    EXPECT_EQ(GeneralText(ComputeHypergeometric({10, 4, 3, 2}), ','), "0,3");
    EXPECT_EQ(GeneralText(ComputeHypergeometric({49, 6, 6, 6}), '.'), "7.15112384201852E-8");
    EXPECT_EQ(GeneralText(ComputeHypergeometric({49, 6, 6, 3}), '.'), "0.0176504038668701");
    EXPECT_EQ(GeneralText(ComputeHypergeometric({16000, 8000, 8000, 4000}), '.'), "0.0126150712647776");
}

} // namespace
} // namespace stochalon
