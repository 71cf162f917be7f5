// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomial.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stochalon {
namespace {

TEST(BinomialInputMessage, FirstApplyingMessageWins) {
    const struct {
        std::uint32_t n;
        Extended p;
        const char* message; // nullptr: valid
    } cases[] = {
        {10, 0.5L, nullptr}, {16000, 0.5L, nullptr}, {1, 0.999L, nullptr},        {0, 0.5L, "n > 0!"},
        {0, 7.0L, "n > 0!"}, {0, 0.0L, "n > 0!"},    {16001, 0.5L, "n < 16000!"}, {16001, 2.0L, "n < 16000!"},
        {10, 1.0L, "p < 1"}, {10, 5.0L, "p < 1"},    {10, 0.0L, "p > 0"},         {10, -0.5L, "p > 0"},
    };
    for (const auto& c : cases) {
        const auto message = BinomialInputMessage(c.n, c.p);
        if (c.message)
            EXPECT_EQ(message, c.message) << c.n << " " << static_cast<double>(c.p);
        else
            EXPECT_FALSE(message) << c.n << " " << static_cast<double>(c.p);
    }
}

TEST(ComputeBinomial, TenTrialsHalfProbability) {
    const auto values = ComputeBinomial(10, 0.5L, 5);
    const auto dot = BinomialResultTexts(values, '.');
    EXPECT_EQ(dot.single, "0.24609375");
    EXPECT_EQ(dot.cumulative, "0.623046875");
    EXPECT_EQ(dot.factorial, "3628800");
    EXPECT_EQ(dot.coefficient, "252");
    const auto comma = BinomialResultTexts(values, ',');
    EXPECT_EQ(comma.single, "0,24609375");
    EXPECT_EQ(comma.cumulative, "0,623046875");
}

TEST(ComputeBinomial, EdgesOfK) {
    const auto none = ComputeBinomial(10, 0.3L, 0);
    EXPECT_EQ(*none.single, *none.cumulative);
    EXPECT_NEAR(static_cast<double>(*none.single), std::pow(0.7, 10), 1e-16);
    EXPECT_EQ(*none.coefficient, 1.0L);

    const auto all = ComputeBinomial(20, 0.3L, 20);
    EXPECT_EQ(*all.coefficient, 1.0L);
    EXPECT_NEAR(static_cast<double>(*all.cumulative), 1.0, 1e-15);

    const auto beyond = ComputeBinomial(5, 0.5L, 7);
    const auto texts = BinomialResultTexts(beyond, '.');
    EXPECT_EQ(texts.single, kNoComputation);
    EXPECT_EQ(texts.cumulative, kNoComputation);
    EXPECT_EQ(texts.coefficient, kNoComputation);
    EXPECT_EQ(texts.factorial, "120");
}

TEST(ComputeBinomial, FactorialStopsAtTheExtendedRange) {
    const auto last = BinomialResultTexts(ComputeBinomial(1754, 0.5L, 3), '.');
    EXPECT_EQ(last.factorial.substr(0, 5), "1.979");
    EXPECT_NE(last.factorial.find("E4930"), std::string::npos) << last.factorial;
    const auto beyond = BinomialResultTexts(ComputeBinomial(1755, 0.5L, 3), '.');
    EXPECT_EQ(beyond.factorial, kNoComputation);
    EXPECT_NE(beyond.single, kNoComputation);
}

} // namespace
} // namespace stochalon
