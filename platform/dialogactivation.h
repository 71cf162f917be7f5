// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Qt's own dialogs open dialogs of their own (the print preview its print dialog). Where
// no window manager runs, nobody hands the keyboard back to the window beneath when one of
// them closes, and its keys do nothing until a click.

#include <QObject>

namespace stochalon {

// While it lives, every dialog that closes hands activation back to the window that opened it.
class DialogActivationReturn final : public QObject {
  public:
    DialogActivationReturn();
    ~DialogActivationReturn() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace stochalon
