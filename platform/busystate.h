// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

#include "platform/busycursor.h"

#include <QPointer>
#include <QWidget>

#include <initializer_list>
#include <vector>

namespace stochalon {

// A computation in a dialog: the hourglass over one control and the buttons disabled,
// undone on every way out of the scope — also when a fault is on its way to the error
// display, which then shows it over a usable dialog. A button that had the focus gets it
// back: Qt hands the focus of a disabled control on to the next one.
class BusyState {
  public:
    // Sets the hourglass over `cursorOwner`, then disables `buttons` in the given order.
    BusyState(QWidget* cursorOwner, std::initializer_list<QWidget*> buttons);
    // Enables the buttons again in the same order and gives the focus back to the one
    // that had it, unless the computation has put the focus elsewhere; then the cursor
    // goes back to normal.
    ~BusyState();

    BusyState(const BusyState&) = delete;
    BusyState& operator=(const BusyState&) = delete;

  private:
    BusyCursor cursor_;
    std::vector<QPointer<QWidget>> buttons_;
    QPointer<QWidget> focusedButton_;
    QPointer<QWidget> focusHandedTo_;
};

} // namespace stochalon
