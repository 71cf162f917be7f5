// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module about: "Über Stochalon", the box with the program's name, version, purpose, licence
// and the Qt version it runs on.

#include <QMessageBox>

namespace stochalon {

class AboutBox : public QMessageBox {
    Q_OBJECT

  public:
    explicit AboutBox(QWidget* parent = nullptr);
};

} // namespace stochalon
