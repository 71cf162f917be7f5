// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

#include <QPushButton>

namespace stochalon {

// A push button with a picture beside its caption, drawn from a normal and a disabled
// image ("<name>.png" and "<name>-disabled.png" among the button pictures).
class BitBtn : public QPushButton {
    Q_OBJECT

  public:
    BitBtn(const QString& caption, const QString& pictureName, QWidget* parent);
};

} // namespace stochalon
