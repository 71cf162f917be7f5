// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "print/tablepdf.h"

#include "core/tablesheet.h"
#include "print/tablepages.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>

#include <cstdio>
#include <memory>

namespace stochalon {
namespace {

// The command line speaks only in its own German messages; Qt's notes about the
// environment (no runtime folder, no display) are no concern of its user.
void OnlyFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

bool WriteTablePdf(const TableSheet& sheet, char decimalSeparator, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrepareTablePages(writer, sheet, decimalSeparator);
        writer.setTitle(QString::fromStdString(SheetTitle(sheet.n)));
        writer.setCreator(QStringLiteral("Stochalon"));
        if (!RenderTablePages(writer, sheet, decimalSeparator)) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

bool WriteTablePdfWithoutDisplay(const TableSheet& sheet, char decimalSeparator, const std::string& path) {
    std::unique_ptr<QGuiApplication> application;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(OnlyFailures);
        static int argc = 1;
        static char name[] = "stochalon";
        static char* argv[] = {name, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    return WriteTablePdf(sheet, decimalSeparator, QFile::decodeName(path.c_str()));
}

} // namespace stochalon
