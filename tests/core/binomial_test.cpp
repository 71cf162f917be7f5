// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomial.h"
#include "core/rowcoefficients.h"
#include "core/tablestate.h"

#include "core/kernels.h"
#include "tests/core/fault_kind.h"
#include "tests/core/same_bits.h"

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

// F as the plain sum of the kernel's terms, each with its coefficient computed afresh and
// left in `coefficient`.
Extended SumOfTerms(std::uint32_t n, Extended p, std::uint32_t k, Extended& coefficient) {
    Extended sum = 0;
    for (std::uint32_t i = 0; i < k; ++i)
        sum = checked::Add(sum, BinomialTerm(n, i, p, coefficient));
    return checked::Add(sum, BinomialTerm(n, k, p, coefficient));
}

TEST(ComputeBinomial, StoredCoefficientsGiveTheKernelsBits) {
    const struct {
        std::uint32_t n;
        Extended p;
        std::uint32_t k;
    } cases[] = {
        {16000, 0.3L, 4800},
        {16000, 0.5L, 16000},
        {1000, 0.01L, 3},
        {16000, 0.02L, 15999},
        {2713, 0.16666666666666667L, 1500},
        {1, 0.5L, 1},
        {37, 0.9L, 0},
        {16000, 0.5L, 7999}, // one row short of the middle: the last coefficient is not yet kept
    };
    // Once from the dialog's own store, once from the table's, as a stopped table run of the
    // same n leaves it: its first rows known, the rest computed on demand.
    RowCoefficients table;
    SumCoefficients coefficients;
    coefficients.UseTable(&table);
    for (const bool fromTheTable : {false, true}) {
        for (const auto& c : cases) {
            const auto n = static_cast<std::int32_t>(c.n);
            table.Forget();
            if (fromTheTable)
                for (std::int32_t k = 0; k <= n / 4; ++k)
                    table.Of(n, k);
            const BinomialValues values = ComputeBinomial(c.n, c.p, c.k, coefficients);
            const auto where = ::testing::Message() << c.n << " " << c.k << (fromTheTable ? " table" : "");
            Extended coefficient = -1;
            EXPECT_TRUE(SameBits(*values.cumulative, SumOfTerms(c.n, c.p, c.k, coefficient))) << where;
            EXPECT_TRUE(SameBits(*values.single, BinomialTerm(c.n, c.k, c.p, coefficient))) << where;
            EXPECT_TRUE(SameBits(*values.coefficient, coefficient)) << where;
        }
    }
}

// The texts printed before the coefficients were kept, captured from that program.
TEST(ComputeBinomial, PrintsWhatItPrintedBefore) {
    const struct {
        std::uint32_t n;
        Extended p;
        std::uint32_t k;
        BinomialTexts texts;
    } cases[] = {
        {16000,
         0.3L,
         4800,
         {"0.00688227334931275", "0.503899928073458", kNoComputation, "3.61127951059858E4242"}},
        {16000, 0.5L, 16000, {"3.3118402219455E-4817", "1", kNoComputation, "1"}},
        {1000, 0.01L, 3, {"0.00739322277822285", "0.0100726547720144", "4.02387260077094E2567", "166167000"}},
        {16000,
         0.5L,
         8000,
         {"0.00630773274595632", "0.503153866372978", kNoComputation, "1.90460056139149E4814"}},
        {12000, 0.7L, 9000, {"6.30279937974317E-35", "1", kNoComputation, "3.5760962258288E2928"}},
        {1754,
         0.5L,
         3,
         {"8.84264035620493E-520", "8.8577991484788E-520", "1.97926189010501E4930", "897830504"}},
    };
    for (const auto& c : cases) {
        const BinomialTexts texts = BinomialResultTexts(ComputeBinomial(c.n, c.p, c.k), '.');
        EXPECT_EQ(texts.single, c.texts.single) << c.n << " " << c.k;
        EXPECT_EQ(texts.cumulative, c.texts.cumulative) << c.n << " " << c.k;
        EXPECT_EQ(texts.factorial, c.texts.factorial) << c.n << " " << c.k;
        EXPECT_EQ(texts.coefficient, c.texts.coefficient) << c.n << " " << c.k;
    }
}

// Outside what the dialog lets through, the same fault as the plain sum, at the same term:
// the coefficient last known tells which term it was.
TEST(ComputeBinomial, FaultsAtTheSameStep) {
    const struct {
        std::uint32_t n;
        Extended p;
        std::uint32_t k;
    } cases[] = {
        {16400, 0.5L, 8200}, // C(16400, 8196) overflows
        {10, 1.5L, 3},       // ln(1 − p) of a negative number
        {10, 0.0L, 3},       // ln 0
        {70000, 0.5L, 3},    // beyond the coefficient's loop counter
    };
    for (const auto& c : cases) {
        SumCoefficients coefficients;
        Extended expectedCoefficient = coefficients.Last(); // none known yet on either side
        const FaultKind expected = KindOf([&] { SumOfTerms(c.n, c.p, c.k, expectedCoefficient); });
        EXPECT_EQ(KindOf([&] { ComputeBinomial(c.n, c.p, c.k, coefficients); }), expected)
            << c.n << " " << c.k;
        EXPECT_TRUE(SameBits(coefficients.Last(), expectedCoefficient)) << c.n << " " << c.k;
    }
    checked::ClearFloatFaults();
}

// The dialog may compute in the middle of a table run, which goes on with its own row.
TEST(ComputeBinomial, LeavesTheTablesRowCoefficient) {
    TableState table;
    table.RowCoefficient = 42;
    SumCoefficients coefficients;
    coefficients.UseTable(&table.Coefficients());
    ComputeBinomial(100, 0.3L, 50, coefficients);
    EXPECT_EQ(table.RowCoefficient, 42.0L);
    EXPECT_EQ(KindOf([&] { ComputeBinomial(10, 1.5L, 3, coefficients); }), FaultKind::FloatInvalid);
    EXPECT_EQ(table.RowCoefficient, 42.0L);
}

} // namespace
} // namespace stochalon
