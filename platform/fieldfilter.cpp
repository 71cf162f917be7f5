// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/fieldfilter.h"

#include "platform/keypress.h"

namespace stochalon {

void SetFieldFilter(QLineEdit* field, CharacterFilter filter) {
    // Text composed by an input method arrives without key presses and would pass unfiltered.
    field->setAttribute(Qt::WA_InputMethodEnabled, false);
    SetKeyPressHandler(field, [field, filter](char32_t& key) {
        const QString text = field->text();
        key = filter(
            key, {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())});
    });
}

} // namespace stochalon
