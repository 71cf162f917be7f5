// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The progress of a long export, page by page: "Seite 12 von 381" and "Abbrechen". The
// dialog is modal to the whole program, so that nothing else starts while the export runs
// in the one thread, and the windows are repainted at every page.

#include <QPointer>
#include <QProgressDialog>
#include <QString>

namespace stochalon {

class ExportProgress final {
  public:
    // The dialog shows only when the export lasts longer than kShowAfter, over `owner`.
    ExportProgress(QWidget* owner, const QString& caption);
    ~ExportProgress();

    ExportProgress(const ExportProgress&) = delete;
    ExportProgress& operator=(const ExportProgress&) = delete;

    // Told that `done` of `total` pages are done: shows the next page's number and lets
    // the windows repaint and "Abbrechen" be pressed. False once it has been pressed.
    bool Update(int done, int total);
    bool Stopped() const { return stopped_; }

    // The dialog, for a test to look at; null until it is made.
    QProgressDialog* Dialog() const { return dialog_; }

    static constexpr int kShowAfterMilliseconds = 100;

  private:
    QPointer<QProgressDialog> dialog_;
    bool stopped_ = false;
    bool shown_ = false;
};

} // namespace stochalon
