// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial table's shape: its grid columns, the range of its n, and the store of its
// computed values.

#include "core/checked.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace stochalon {

inline constexpr int kColumnCount = 22; // grid columns: 0 holds the k labels, 1 … 21 a p each
inline constexpr int kFirstValueColumn = 1;
inline constexpr int kLastValueColumn = 21;
inline constexpr std::int32_t kMinTableN = 2;
inline constexpr std::int32_t kMaxTableN = 16000;

// The computed values of a table: [c][k + 1] = F(n, p_c, k) once row k of a run is
// computed; the entries of one column are contiguous. Column 0 and entry 0 are never
// written. 22 × 16001 extended values are too many for a stack, so they live on the heap,
// zeros from the start.
class CumulativeValues {
  public:
    using Column = std::array<Extended, kMaxTableN + 1>;

    CumulativeValues() : columns_(std::make_unique<std::array<Column, kColumnCount>>()) {}

    Column& operator[](std::size_t column) { return (*columns_)[column]; }
    const Column& operator[](std::size_t column) const { return (*columns_)[column]; }
    static constexpr std::size_t size() { return kColumnCount; }

  private:
    std::unique_ptr<std::array<Column, kColumnCount>> columns_;
};

} // namespace stochalon
