// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial kernels. Every binomial quantity of the program comes from here, in
// extended precision; powers are always exp(k · ln p). The kernels validate nothing
// beyond the checked arithmetic: callers keep 0 <= k <= n <= 16000 and 0 < p < 1.

#include "core/checked.h"

#include <array>
#include <cstdint>

namespace stochalon {

class CumulativeValues;

// x! for a whole x in 0 … 1754; 1755 … 65536 overflow, other values are a range fault.
Extended Factorial(Extended x);
inline constexpr std::uint32_t kMaxFactorialN = 1754; // 1755! exceeds the extended range

// C(n, k), built up as C(n-k+j, j) for j = 1 … min(k, n-k), dividing before multiplying
// so that no intermediate value exceeds the result.
Extended BinomialCoefficient(std::int32_t n, std::int32_t k);

// The rows that BinomialCoefficientsOfRows computes together.
inline constexpr int kRowsAtOnce = 4;

// C(n, m), C(n, m+1), … for kRowsAtOnce rows, 0 <= m and m + kRowsAtOnce - 1 <= n/2, each
// by exactly the steps of BinomialCoefficient. An overflowing coefficient comes back
// infinite instead of faulting, so that the caller reports it at its own row.
std::array<Extended, kRowsAtOnce> BinomialCoefficientsOfRows(std::int32_t n, std::int32_t m);

// ln p and ln(1-p) of one probability, kept for the next term with the same p. A table
// column needs them in every one of its cells; taken once they spare two of the cell's
// four transcendental functions, and the logarithm of the same p is the same number. Each
// is taken when a step first needs it, so a bad p faults at the very step it did before.
class PowerLogs {
  public:
    Extended LnP(Extended p);
    Extended LnQ(Extended p);

  private:
    void Use(Extended p);

    Extended p_ = 0; // no logarithm of 0 is ever kept
    bool haveLnP_ = false;
    bool haveLnQ_ = false;
    Extended lnP_ = 0;
    Extended lnQ_ = 0;
};

// p^k · coefficient · (1-p)^(n-k), for the coefficient C(n,k) that the caller computed.
Extended RowTerm(std::uint32_t n, std::uint32_t k, Extended p, Extended coefficient);

// p^k · C(n,k) · (1-p)^(n-k). C(n,k) goes to `coefficient` first of all, so that after a
// fault in a later step it tells which term faulted.
Extended BinomialTerm(std::uint32_t n, std::uint32_t k, Extended p, Extended& coefficient);

// F(n,p,k): (1-p)^n for k = 0, otherwise RowTerm(n, k, p, rowCoefficient) plus the previous
// row's value, table[column][k].
Extended CumulativeCell(std::uint32_t n, std::uint32_t k, std::int32_t column, Extended p,
                        Extended rowCoefficient, const CumulativeValues& table);
// The same, with the logarithms of p kept in `logs` from one cell to the next.
Extended CumulativeCell(std::uint32_t n, std::uint32_t k, std::int32_t column, Extended p,
                        Extended rowCoefficient, const CumulativeValues& table, PowerLogs& logs);

} // namespace stochalon
