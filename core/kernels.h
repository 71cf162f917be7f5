#pragma once

// The binomial kernels. Every binomial quantity of the program comes from here, in
// extended precision; powers are always exp(k · ln p). The kernels validate nothing
// beyond the checked arithmetic: callers keep 0 <= k <= n <= 16000 and 0 < p < 1.

#include "checked.h"

#include <cstdint>

namespace stochalon {

// x! for a whole x in 0 … 1754; 1755 … 65536 overflow, other values are a range fault.
Extended Factorial(Extended x);
inline constexpr std::uint32_t kMaxFactorialN = 1754; // 1755! exceeds the extended range

// C(n, k), built up as C(n-k+j, j) for j = 1 … min(k, n-k), dividing before multiplying
// so that no intermediate value exceeds the result.
Extended BinomialCoefficient(std::int32_t n, std::int32_t k);

// p^k · RowCoefficient · (1-p)^(n-k).
Extended RowTerm(std::uint32_t n, std::uint32_t k, Extended p);

// p^k · C(n,k) · (1-p)^(n-k); leaves C(n,k) in LastCoefficient (stored first of all).
Extended BinomialTerm(std::uint32_t n, std::uint32_t k, Extended p);

// F(n,p,k): (1-p)^n for k = 0, otherwise RowTerm(n,k,p) plus the previous row's value,
// CumulativeTable[column][k].
Extended CumulativeCell(std::uint32_t n, std::uint32_t k, std::int32_t column, Extended p);

} // namespace stochalon
