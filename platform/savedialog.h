// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Qt's save dialog as every save of the program asks for its file: it starts in the user's
// documents folder the first time and in the folder last saved to afterwards, and the
// window that opened it is active again when it closes.

#include <QString>

class QWidget;

namespace stochalon {

// Asks for the file to save, proposing `fileName` in the start folder; `filters` as Qt's
// ("PNG-Bild (*.png);;SVG-Grafik (*.svg)"). A name typed without a suffix gets the suffix
// of the chosen filter. Empty when cancelled; the dialog is gone when this returns, so
// that a message box that follows belongs to `owner`.
QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& fileName,
                        const QString& filters);

// The folder a save dialog starts in: the documents folder (the home folder where there is
// none) until a file has been saved during this run, then the folder of the last one.
QString SaveFolder();

// Remembers the folder of `path` as the one the next save dialog starts in; a file saved
// there tells it (SaveSafely), not a folder merely chosen, which may be one a dialog cannot
// even list (/proc).
void RememberSaveFolder(const QString& path);

} // namespace stochalon
