// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/celltexts.h"

#include "core/checked.h"

#include <algorithm>
#include <cstring>

namespace stochalon {

// Each index is checked against the current size, and a cell outside it is a range fault; on an
// empty grid every cell fails. Cells are stored row by row: with 22 columns, col 3 of row 2 is
// slot 2·22 + 3 = 47.
std::size_t CellTexts::Index(int col, int row) const {
    checked::CheckRange(col, 0, colCount_ - 1);
    checked::CheckRange(row, 0, rowCount_ - 1);
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(colCount_) +
           static_cast<std::size_t>(col);
}

void CellTexts::Resize(int colCount, int rowCount) {
    colCount = std::max(colCount, 0);
    rowCount = std::max(rowCount, 0);
    // With the same column count, only the rows at the end change. Resizing the vector keeps the
    // leading slots, and side texts at indices past the new size are dropped.
    if (colCount == colCount_) {
        // Rows are stored one after the other: the kept cells stay where they are.
        const std::size_t size = static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(colCount);
        slots_.resize(size);
        std::erase_if(longTexts_, [size](const auto& entry) { return entry.first >= size; });
        rowCount_ = rowCount;
        return;
    }
    // A new column count moves every cell, so a fresh grid is built and the overlap is copied with
    // SetText. Long texts then reach the side table under their new indices.
    CellTexts resized;
    resized.colCount_ = colCount;
    resized.rowCount_ = rowCount;
    resized.slots_.resize(static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(colCount));
    for (int row = 0; row < std::min(rowCount, rowCount_); ++row)
        for (int col = 0; col < std::min(colCount, colCount_); ++col)
            resized.SetText(col, row, Text(col, row));
    *this = std::move(resized);
}

std::string_view CellTexts::Text(int col, int row) const {
    const std::size_t index = Index(col, row);
    const Slot& slot = slots_[index];
    // 0xFF marks a side-table text; inline texts have at most 15 bytes, so no real length is ever
    // 0xFF.
    if (slot.length == kLongText)
        return longTexts_.at(index);
    return {slot.bytes, slot.length};
}

bool CellTexts::SetText(int col, int row, std::string_view text) {
    const std::size_t index = Index(col, row);
    Slot& slot = slots_[index];
    // An unchanged long text returns false, and a still-long text replaces the stored one. A text
    // that now fits inline drops its side entry and falls through to the inline write.
    if (slot.length == kLongText) {
        std::string& stored = longTexts_.at(index);
        if (stored == text)
            return false;
        if (text.size() > kInlineBytes) {
            stored = text;
            return true;
        }
        longTexts_.erase(index);
    } else {
        if (std::string_view(slot.bytes, slot.length) == text)
            return false;
        if (text.size() > kInlineBytes) {
            slot.length = kLongText;
            longTexts_[index] = text;
            return true;
        }
    }
    // The length fits in the byte because it is at most 15 here. Bytes past the length are left as
    // they were and never read.
    slot.length = static_cast<std::uint8_t>(text.size());
    if (!text.empty())
        std::memcpy(slot.bytes, text.data(), text.size());
    return true;
}

} // namespace stochalon
