// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The single binomial value: B(n,p,k), F(n,p,k) as the plain sum of k+1 terms, n! and
// C(n,k). Shared by the binomial dialog and the command line.

#include "core/checked.h"
#include "core/rowcoefficients.h"

#include <cstdint>
#include <optional>
#include <string>

namespace stochalon {

inline constexpr std::uint32_t kMaxBinomialN = 16000;
inline constexpr const char* kNoComputation = "keine Berechnung möglich";

// The message for inputs that cannot be computed, the first that applies: "n > 0!",
// "n < 16000!", "p < 1", "p > 0"; nothing when n and p are valid.
std::optional<std::string> BinomialInputMessage(std::uint32_t n, Extended p);

struct BinomialValues {
    // B, F and C(n,k); empty when k > n.
    std::optional<Extended> single;
    std::optional<Extended> cumulative;
    std::optional<Extended> coefficient;
    // n!; empty when n > 1754.
    std::optional<Extended> factorial;
};

// Where a binomial sum takes C(n, i) from: stores of whole rows (core/rowcoefficients), so
// that a sum costs what one table's coefficients cost. The binomial dialog mostly opens
// with the n of the table shown, whose coefficients the table run has computed already:
// those serve, the same values by the same steps. Any other n has a store of its own, apart
// from the table's, which a table run may still need when the dialog opens in the middle
// of it.
class SumCoefficients {
  public:
    // The table's store; nullptr where there is no table.
    void UseTable(RowCoefficients* table) { table_ = table; }
    // C(n, k), noted as Last() once it is known.
    Extended Of(std::int32_t n, std::int32_t k);
    // The coefficient of the last term whose coefficient is known; after a fault it tells
    // which term the sum had reached.
    Extended Last() const { return last_; }

  private:
    RowCoefficients own_;
    RowCoefficients* table_ = nullptr;
    Extended last_ = 0;
};

// Expects valid n and p (see BinomialInputMessage). F sums BinomialTerm(n, i, p) for
// i = 0 … k in that order, bit for bit, with the coefficients from `coefficients`.
BinomialValues ComputeBinomial(std::uint32_t n, Extended p, std::uint32_t k, SumCoefficients& coefficients);
// The same with stores of its own, for a single sum (the command line).
BinomialValues ComputeBinomial(std::uint32_t n, Extended p, std::uint32_t k);

// The result texts as the dialog shows them: GeneralText, or "keine Berechnung möglich".
struct BinomialTexts {
    std::string single;
    std::string cumulative;
    std::string factorial;
    std::string coefficient;
};
BinomialTexts BinomialResultTexts(const BinomialValues& values, char decimalSeparator);

} // namespace stochalon
