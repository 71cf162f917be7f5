// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/form.h"

#include "platform/guard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>

#include <utility>

namespace stochalon {

Form::Form(QWidget* parent) : QMainWindow(parent) {}

void Form::Activated() {
    if (onActivate_)
        RunHandler(onActivate_);
}

void Form::ShowModal(QDialog& dialog) {
    dialog.exec();
    if (!isActiveWindow()) {
        activationHandled_ = true;
        activateWindow();
    }
    Activated();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate) {
        // No active window left means another program took over, not another of our windows.
        leftProgram_ = QApplication::activeWindow() == nullptr;
    } else if (event->type() == QEvent::WindowActivate) {
        // Coming back from another program is no activation of the form: the focus stays
        // where the user left it.
        const bool fromOtherProgram = std::exchange(leftProgram_, false);
        const bool handled = std::exchange(activationHandled_, false);
        if (!fromOtherProgram && !handled)
            Activated();
    }
    return QMainWindow::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    if (onCloseQuery_) {
        // A fault in the query keeps the window open.
        canClose = false;
        RunHandler([&] {
            bool answer = true;
            onCloseQuery_(answer);
            canClose = answer;
        });
    }
    event->setAccepted(canClose);
}

} // namespace stochalon
