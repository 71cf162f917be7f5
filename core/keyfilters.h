// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Key-press filters of the number fields: each takes the typed character and the text
// of the field that receives it, and returns the character to insert, or 0 to swallow it.

#include <string_view>

namespace stochalon {

inline constexpr char32_t kBackspace = 8;

// Backspace and the digits.
char32_t DigitFilter(char32_t key, std::u16string_view fieldText);
// Backspace, digits and one decimal point; a typed "," becomes ".".
char32_t DecimalFilter(char32_t key, std::u16string_view fieldText);
// As DecimalFilter, or one "/" instead of the point, for a probability typed as a fraction
// ("1/6").
char32_t ProbabilityFilter(char32_t key, std::u16string_view fieldText);
// As DecimalFilter, and "-" anywhere.
char32_t SignedDecimalFilter(char32_t key, std::u16string_view fieldText);

} // namespace stochalon
