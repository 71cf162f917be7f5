// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Connects a key filter of core (a plain function of the typed character and the field's
// text) to a text field, as the field's key-press handler.

#include <QLineEdit>

#include <string_view>

namespace stochalon {

using CharacterFilter = char32_t (*)(char32_t key, std::u16string_view fieldText);

void SetFieldFilter(QLineEdit* field, CharacterFilter filter);

} // namespace stochalon
