// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/resultlabel.h"

#include <QLabel>

namespace stochalon {

void ClearResult(QLabel* label) {
    label->clear();
}

} // namespace stochalon
