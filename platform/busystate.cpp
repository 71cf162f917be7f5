// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/busystate.h"

#include <algorithm>

namespace stochalon {

BusyState::BusyState(QWidget* cursorOwner, std::initializer_list<QWidget*> buttons)
    : cursor_({cursorOwner}), buttons_(buttons.begin(), buttons.end()) {
    // The window's focus widget, which Qt keeps also while the window is not active.
    QWidget* const window = cursorOwner->window();
    QWidget* const focused = window->focusWidget();
    for (const auto& button : buttons_)
        button->setEnabled(false);
    if (focused && std::ranges::find(buttons_, QPointer<QWidget>(focused)) != buttons_.end()) {
        focusedButton_ = focused;
        focusHandedTo_ = window->focusWidget();
    }
}

BusyState::~BusyState() {
    for (const auto& button : buttons_)
        if (button)
            button->setEnabled(true);
    if (focusedButton_ && focusedButton_->window()->focusWidget() == focusHandedTo_)
        focusedButton_->setFocus();
}

} // namespace stochalon
