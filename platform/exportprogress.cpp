// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/exportprogress.h"

#include "platform/messageboxes.h"

#include <QApplication>
#include <QPushButton>

namespace stochalon {

ExportProgress::ExportProgress(QWidget* owner, const QString& caption)
    : dialog_(new QProgressDialog(owner ? owner->window() : nullptr)) {
    dialog_->setWindowTitle(caption);
    // A window manager cuts a title longer than the window; the dialog is as wide as its
    // title and the frame's buttons beside it, in a title font up to a third larger.
    constexpr int kFrameButtons = 120;
    dialog_->setMinimumWidth(dialog_->fontMetrics().horizontalAdvance(caption) * 4 / 3 + kFrameButtons);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->setCancelButtonText(QStringLiteral("Abbrechen"));
    dialog_->setMinimumDuration(kShowAfterMilliseconds);
    dialog_->setAutoClose(false);
    dialog_->setAutoReset(false);
    // The close button of the frame stops the export as "Abbrechen" does.
    QObject::connect(dialog_, &QProgressDialog::canceled, dialog_, [this] { stopped_ = true; });
}

ExportProgress::~ExportProgress() {
    if (!dialog_)
        return;
    QWidget* const owner = dialog_->parentWidget();
    delete dialog_;
    // Also after "Abbrechen", which has hidden the dialog already.
    if (shown_)
        ReturnActivationAfterDialog(owner);
}

bool ExportProgress::Update(int done, int total) {
    if (stopped_)
        return false;
    dialog_->setMaximum(total);
    dialog_->setLabelText(QStringLiteral("Seite %1 von %2").arg(std::min(done + 1, total)).arg(total));
    // A modal progress dialog processes the pending events here: repaints, and the click on
    // "Abbrechen".
    dialog_->setValue(done);
    shown_ = shown_ || dialog_->isVisible();
    return !stopped_;
}

} // namespace stochalon
