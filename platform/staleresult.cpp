// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/staleresult.h"

#include <QLabel>

namespace stochalon {

void ShowResult(QLabel* label, const std::optional<QString>& text) {
    label->setText(text.value_or(kStaleResult));
}

} // namespace stochalon
