// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomial.h"

#include "core/kernels.h"
#include "core/numbertext.h"

namespace stochalon {
namespace {

// BinomialTerm(n, k, p) with its coefficient from the store: the same steps on the same
// coefficient, so the same bits, and the coefficient noted first as the kernel notes it.
Extended StoredTerm(std::uint32_t n, std::uint32_t k, Extended p, SumCoefficients& coefficients) {
    // The store is keyed by signed n and k. RowTerm then applies the same steps to the stored
    // coefficient as the table does, so each term matches the table's bits.
    const auto signedN = checked::Narrow<std::int32_t>(n);
    const Extended coefficient = coefficients.Of(signedN, checked::Narrow<std::int32_t>(k));
    return RowTerm(n, k, p, coefficient);
}

} // namespace

Extended SumCoefficients::Of(std::int32_t n, std::int32_t k) {
    // The table's store serves only when it already holds row n; any other n is looked up in own_.
    RowCoefficients& store = table_ && table_->Holds(n) ? *table_ : own_;
    // last_ changes only after store.Of returns, so if the lookup throws, Last() still names the
    // previous term's coefficient.
    last_ = store.Of(n, k);
    return last_;
}

std::optional<std::string> BinomialInputMessage(std::uint32_t n, Extended p) {
    // The valid case is tested first; the order below sets priority. n = 0 with p = 2 reports "n >
    // 0!". A p that fails but is above 0 must be ≥ 1, giving "p < 1"; anything else, including a
    // NaN p, gets "p > 0".
    if (n != 0 && p > 0 && p < 1 && n <= kMaxBinomialN)
        return std::nullopt;
    if (n == 0)
        return "n > 0!";
    if (n > kMaxBinomialN)
        return "n < " + std::to_string(kMaxBinomialN) + "!";
    if (p > 0)
        return "p < 1";
    return "p > 0";
}

BinomialValues ComputeBinomial(std::uint32_t n, Extended p, std::uint32_t k, SumCoefficients& coefficients) {
    BinomialValues values;
    // For k > n the three sums stay empty, but n! is still filled in below.
    if (k <= n) {
        Extended cumulative = 0;
        // Terms 0 … k−1 are added first and term k last, so single is both B and the final addend,
        // and Last() afterwards is C(n,k). For k = 2: F = (T0 + T1) + T2.
        for (std::uint32_t i = 0; i < k; ++i)
            cumulative = checked::Add(cumulative, StoredTerm(n, i, p, coefficients));
        const Extended single = StoredTerm(n, k, p, coefficients);
        values.single = single;
        values.cumulative = checked::Add(cumulative, single);
        values.coefficient = coefficients.Last();
    }
    if (n <= kMaxFactorialN)
        values.factorial = Factorial(n);
    return values;
}

BinomialValues ComputeBinomial(std::uint32_t n, Extended p, std::uint32_t k) {
    // A fresh store with no table: every coefficient comes from own_.
    SumCoefficients coefficients;
    return ComputeBinomial(n, p, k, coefficients);
}

BinomialTexts BinomialResultTexts(const BinomialValues& values, char decimalSeparator) {
    // An empty value becomes kNoComputation rather than a number.
    const auto text = [decimalSeparator](const std::optional<Extended>& value) {
        return value ? GeneralText(*value, decimalSeparator) : std::string(kNoComputation);
    };
    return {text(values.single), text(values.cumulative), text(values.factorial), text(values.coefficient)};
}

} // namespace stochalon
