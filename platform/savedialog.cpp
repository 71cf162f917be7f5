// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/savedialog.h"

#include "platform/messageboxes.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace stochalon {
namespace {

// The folder of the last completed save, empty until RememberSaveFolder runs; it lives for the
// whole program run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

// The suffix of a filter such as "PNG-Bild (*.png)": "png".
QString SuffixOf(const QString& filter) {
    // Only the first "*.x" of the filter text counts, so "PNG-Bild (*.png);;JPEG (*.jpg)" gives
    // "png"; a filter without one gives an empty suffix, and then the dialog adds none.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    return pattern.match(filter).captured(1);
}

} // namespace

QString SaveFolder() {
    // A remembered folder that was removed meanwhile is passed over for the documents folder, then
    // the home folder.
    if (!LastFolder().isEmpty() && QDir(LastFolder()).exists())
        return LastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

void RememberSaveFolder(const QString& path) {
    LastFolder() = QFileInfo(path).absolutePath();
}

QString AskSaveFileName(QWidget* owner, const QString& caption, const QString& fileName,
                        const QString& filters) {
    QFileDialog dialog(owner, caption, QDir(SaveFolder()).filePath(fileName), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(SuffixOf(filters));
    // The suffix follows the chosen type.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter)); });
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // Runs whether the dialog was accepted or cancelled, before the result is read.
    ReturnActivationAfterDialog(owner);
    // An empty string tells the caller that no name was chosen.
    if (!accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace stochalon
