// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/binomial.h"

#include "core/kernels.h"
#include "core/numbertext.h"
#include "core/rowcoefficients.h"
#include "core/state.h"
#include "core/table.h"

namespace stochalon {
namespace {

// The coefficients of the last n asked for that is not the table's, kept apart from the
// table's, which a table run may still need when this dialog opens in the middle of it.
RowCoefficients sumCoefficients;

// The dialog mostly opens with the n of the table shown, whose coefficients the table run
// has computed already: those serve, the same values by the same steps.
RowCoefficients& CoefficientsOf(std::int32_t n) {
    RowCoefficients& table = TableRowCoefficients();
    return table.Holds(n) ? table : sumCoefficients;
}

// BinomialTerm(n, k, p) with its coefficient from the store: the same steps on the same
// coefficient, so the same bits, and LastCoefficient set first as the kernel sets it.
// RowTerm reads the coefficient from RowCoefficient; the table run's own value is put
// back before anything else can read it, also when a fault ends the sum.
Extended StoredTerm(std::uint32_t n, std::uint32_t k, Extended p) {
    const auto signedN = checked::Narrow<std::int32_t>(n);
    LastCoefficient = CoefficientsOf(signedN).Of(signedN, checked::Narrow<std::int32_t>(k));
    struct KeptRowCoefficient {
        Extended kept = RowCoefficient;
        ~KeptRowCoefficient() { RowCoefficient = kept; }
    } keep;
    RowCoefficient = LastCoefficient;
    return RowTerm(n, k, p);
}

} // namespace

std::optional<std::string> BinomialInputMessage(std::uint32_t n, Extended p) {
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

BinomialValues ComputeBinomial(std::uint32_t n, Extended p, std::uint32_t k) {
    BinomialValues values;
    if (k <= n) {
        Extended cumulative = 0;
        for (std::uint32_t i = 0; i < k; ++i)
            cumulative = checked::Add(cumulative, StoredTerm(n, i, p));
        const Extended single = StoredTerm(n, k, p);
        values.single = single;
        values.cumulative = checked::Add(cumulative, single);
        values.coefficient = LastCoefficient;
    }
    if (n <= kMaxFactorialN)
        values.factorial = Factorial(n);
    return values;
}

BinomialTexts BinomialResultTexts(const BinomialValues& values, char decimalSeparator) {
    const auto text = [decimalSeparator](const std::optional<Extended>& value) {
        return value ? GeneralText(*value, decimalSeparator) : std::string(kNoComputation);
    };
    return {text(values.single), text(values.cumulative), text(values.factorial), text(values.coefficient)};
}

} // namespace stochalon
