// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/fixeddialog.h"

#include "core/arithmetic_fault.h"
#include "platform/application.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "platform/uifont.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace stochalon {
namespace {

// The window manager's frame around a window of ours. Before a window has been on screen
// its own frame is unknown; the frame of its owner, drawn by the same window manager, is
// the best guess, so that the first opening lands where every later one does.
QMargins FrameMargins(const QWidget& window) {
    if (const QWindow* own = window.windowHandle(); own && !own->frameMargins().isNull())
        return own->frameMargins();
    if (const QWidget* owner = window.parentWidget() ? window.parentWidget()->window() : nullptr)
        if (const QWindow* handle = owner->windowHandle())
            return handle->frameMargins();
    return {};
}

} // namespace

FixedDialog::FixedDialog(const QString& caption, QSize clientSize, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    // A fixed dialog border with only the close box in the caption bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setFont(UiFont(kFormFontPixels));
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now) && !qobject_cast<QPushButton*>(now))
            RestoreDefaultButton();
    });
}

void FixedDialog::SetDefaultButton(QPushButton* button) {
    defaultButton_ = button;
    RestoreDefaultButton();
}

void FixedDialog::RestoreDefaultButton() {
    if (!defaultButton_)
        return;
    // A button that had the focus may still carry the default frame; Qt keeps it there
    // when the dialog closed from that button.
    for (QPushButton* button : findChildren<QPushButton*>())
        if (button != defaultButton_ && button->isDefault())
            button->setDefault(false);
    defaultButton_->setDefault(true);
}

void FixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window system's own show events come when the dialog is restored from
    // minimised; only the program's showing is an opening.
    if (event->spontaneous())
        return;
    Place();
    RestoreDefaultButton();
    // A new opening is a new session with the dialog: a failure met in an earlier one is
    // reported again.
    lastReportedInputs_.reset();
    openingPainted_ = false;
    if (!exposeWatched_ && windowHandle()) {
        windowHandle()->installEventFilter(this);
        exposeWatched_ = true;
    }
    if (onActivate_)
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                RunHandler(onActivate_);
        });
}

void FixedDialog::Place() {
    const QMargins frame = FrameMargins(*this);
    QPoint frameTopLeft;
    if (designedPlace_) {
        frameTopLeft = *designedPlace_;
    } else {
        QRect frameRect({}, size().grownBy(frame));
        frameRect.moveCenter(screen()->availableGeometry().center());
        frameTopLeft = frameRect.topLeft();
    }
    setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool FixedDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
        if (!openingPainted_) {
            openingPainted_ = true;
            if (onOpeningPaint_)
                RunHandler(onOpeningPaint_);
        }
        if (onPaint_)
            RunPaintDriven();
    }
    return QDialog::eventFilter(watched, event);
}

void FixedDialog::RunPaintDriven() {
    // A run waiting in its message box is uncovered when the box moves; it is still the
    // same run.
    if (computing_)
        return;
    paintDriven_ = true;
    RunComputation(onPaint_);
}

void FixedDialog::RunComputation(const std::function<void()>& computation) {
    computing_ = true;
    failed_ = false;
    const auto done = qScopeGuard([this] { computing_ = paintDriven_ = false; });
    try {
        computation();
    } catch (const ArithmeticFault& fault) {
        // The computation has ended, its busy state undone, before the fault shows.
        Report([&fault] { Application::Instance().ShowException(fault); });
    }
    // After a run without failure the same inputs failing again (a field typed back) are
    // news to the user.
    if (!failed_)
        lastReportedInputs_.reset();
}

void FixedDialog::ReportFailure(const QString& message) {
    Report([&message] { ErrorBox(message); });
}

void FixedDialog::Report(const std::function<void()>& report) {
    failed_ = true;
    const QString inputs = inputs_ ? inputs_() : QString();
    if (paintDriven_ && lastReportedInputs_ == inputs)
        return;
    lastReportedInputs_ = inputs;
    report();
}

} // namespace stochalon
