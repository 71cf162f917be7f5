// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/dialogactivation.h"

#include "platform/messageboxes.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace stochalon {

// A filter on the application sees the events of every object, so each dialog, Qt's own included,
// is watched without registering it.
DialogActivationReturn::DialogActivationReturn() {
    qApp->installEventFilter(this);
}

DialogActivationReturn::~DialogActivationReturn() {
    qApp->removeEventFilter(this);
}

bool DialogActivationReturn::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        // Only a top-level dialog with a parent returns activation, to the parent's top-level
        // window.
        if (dialog && dialog->isWindow() && dialog->parentWidget())
            ReturnActivationAfterDialog(dialog->parentWidget()->window());
    }
    return QObject::eventFilter(watched, event);
}

} // namespace stochalon
