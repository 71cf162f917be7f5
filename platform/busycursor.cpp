// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/busycursor.h"

namespace stochalon {

// The widgets are kept as QPointer, so the destructor skips any widget destroyed during the
// computation.
BusyCursor::BusyCursor(std::initializer_list<QWidget*> widgets) : widgets_(widgets.begin(), widgets.end()) {
    for (QWidget* widget : widgets)
        widget->setCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    // The cursors are unset in the reverse order to the one they were set in.
    for (auto widget = widgets_.rbegin(); widget != widgets_.rend(); ++widget)
        if (*widget)
            (*widget)->unsetCursor();
}

} // namespace stochalon
