// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/rowcoefficients.h"

#include <algorithm>
#include <cmath>

namespace stochalon {

using namespace checked;

Extended RowCoefficients::Of(std::int32_t n, std::int32_t k) {
    // Beyond the table's rows the kernel itself gives the value or the fault.
    if (n < 0 || n > kMaxTableN || k < 0 || k > n)
        return BinomialCoefficient(n, k);
    if (n != n_) {
        n_ = n;
        known_.fill(false);
    }
    const std::int32_t m = std::min(k, n - k);
    if (!At(known_, m))
        Compute(m);
    // An overflow is reported at the row it belongs to, as BinomialCoefficient would.
    const Extended value = values_[static_cast<std::size_t>(m)];
    if (std::isinf(value))
        RaiseFloatFault(kOverflowFlag);
    return value;
}

void RowCoefficients::Compute(std::int32_t m) {
    if (m + kRowsAtOnce - 1 > n_ / 2) {
        At(values_, m) = BinomialCoefficient(n_, m);
        At(known_, m) = true;
        return;
    }
    const auto rows = BinomialCoefficientsOfRows(n_, m);
    for (int r = 0; r < kRowsAtOnce; ++r) {
        At(values_, m + r) = rows[static_cast<std::size_t>(r)];
        At(known_, m + r) = true;
    }
}

} // namespace stochalon
