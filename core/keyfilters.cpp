// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/keyfilters.h"

namespace stochalon {
namespace {

bool IsDigitKey(char32_t key) {
    return key >= U'0' && key <= U'9';
}

} // namespace

char32_t DigitFilter(char32_t key, std::u16string_view /*fieldText*/) {
    return key == kBackspace || IsDigitKey(key) ? key : 0;
}

char32_t DecimalFilter(char32_t key, std::u16string_view fieldText) {
    const bool isPoint = key == U'.' || key == U',';
    // One decimal point per field; the field's text is what counts, not where the caret is.
    if (isPoint && fieldText.find(u'.') != std::u16string_view::npos)
        return 0;
    if (isPoint)
        return U'.'; // the program reads "." only, whatever the keyboard's decimal key gives
    return DigitFilter(key, fieldText);
}

char32_t ProbabilityFilter(char32_t key, std::u16string_view fieldText) {
    const bool fraction = fieldText.find(u'/') != std::u16string_view::npos;
    const bool isPoint = key == U'.' || key == U',';
    // A fraction's parts are whole numbers: a slash or a point, not both.
    if (key == U'/')
        return fraction || fieldText.find(u'.') != std::u16string_view::npos ? 0 : key;
    if (isPoint && fraction)
        return 0;
    return DecimalFilter(key, fieldText);
}

char32_t SignedDecimalFilter(char32_t key, std::u16string_view fieldText) {
    // Any number of "-" anywhere: the field's check happens when the text is read.
    return key == U'-' ? key : DecimalFilter(key, fieldText);
}

} // namespace stochalon
