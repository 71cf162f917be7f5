// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial coefficients of a table's rows, computed ahead and kept.

#include "core/checked.h"
#include "core/kernels.h"
#include "core/tableshape.h"

#include <array>
#include <cstdint>

namespace stochalon {

// C(n, k) for the rows of a table: the same values and faults as BinomialCoefficient(n, k),
// at a fraction of the cost. The rows are computed kRowsAtOnce at a time
// (BinomialCoefficientsOfRows) and kept for their n; a row k beyond n/2 takes the very
// steps of row n - k, so the second half of a table reuses the first half's values.
// Rows may be asked for in any order.
class RowCoefficients {
  public:
    Extended Of(std::int32_t n, std::int32_t k);
    // Drops what is kept.
    void Forget() { n_ = -1; }
    // Whether the rows kept are those of n.
    bool Holds(std::int32_t n) const { return n == n_; }

  private:
    void Compute(std::int32_t m);

    std::int32_t n_ = -1;
    // Indexed by min(k, n - k).
    std::array<Extended, kMaxTableN / 2 + 1> values_{};
    std::array<bool, kMaxTableN / 2 + 1> known_{};
};

} // namespace stochalon
