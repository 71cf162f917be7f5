// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The texts of a grid's cells, stored compactly for the largest table (16,001 rows of 22
// cells): a text of up to 15 bytes of UTF-8, which every table cell is, lives inside its
// 16-byte slot; a longer one goes to a side table.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stochalon {

class CellTexts {
  public:
    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }

    // Changes the size; the cells inside both the old and the new size keep their texts,
    // new cells are empty.
    void Resize(int colCount, int rowCount);

    // A cell outside the size is a range fault.
    std::string_view Text(int col, int row) const;
    // Returns whether the text changed.
    bool SetText(int col, int row, std::string_view text);

  private:
    static constexpr std::size_t kInlineBytes = 15;
    static constexpr std::uint8_t kLongText = 0xFF;

    struct Slot {
        std::uint8_t length = 0;
        char bytes[kInlineBytes] = {};
    };
    static_assert(sizeof(Slot) == 16);

    std::size_t Index(int col, int row) const;

    int colCount_ = 0;
    int rowCount_ = 0;
    std::vector<Slot> slots_; // row by row
    std::unordered_map<std::size_t, std::string> longTexts_;
};

} // namespace stochalon
