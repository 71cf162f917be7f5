// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "print/tablepdf.h"

#include "core/tablesheet.h"
#include "platform/safefile.h"

#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>

#include <unistd.h>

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

// The PDF on the standard output, where a program that reads it takes it (a pipe, a file
// the shell opened): the stream is not ours to replace, only to write.
std::optional<std::string> WriteToStandardOutput(const TableSheet& sheet, char decimalSeparator) {
    QFile output;
    if (output.open(STDOUT_FILENO, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) &&
        WriteTablePdf(sheet, decimalSeparator, output) && output.flush())
        return std::nullopt;
    return "Die PDF-Datei konnte nicht auf die Standardausgabe geschrieben werden: " +
           FileFailureCause({}, FailureCause(output), output.errorString()).toStdString() + ".";
}

} // namespace

bool WriteTablePdf(const TableSheet& sheet, char decimalSeparator, QIODevice& device,
                   const PageProgress& progress, const QPagedPaintDevice* setUp) {
    QPdfWriter writer(&device);
    if (setUp) {
        writer.setPageLayout(setUp->pageLayout());
        writer.setPageRanges(setUp->pageRanges());
    } else {
        writer.setPageSize(QPageSize(QPageSize::A4));
        PrepareTablePages(writer, sheet, decimalSeparator);
    }
    writer.setTitle(QString::fromStdString(SheetHeading(sheet)));
    writer.setCreator(QStringLiteral("Stochalon"));
    return RenderTablePages(writer, sheet, decimalSeparator, progress);
}

std::optional<QString> SaveTablePdf(const TableSheet& sheet, char decimalSeparator, const QString& path,
                                    const PageProgress& progress, const QPagedPaintDevice* setUp) {
    return SaveSafely(path, [&](QIODevice& device) {
        return WriteTablePdf(sheet, decimalSeparator, device, progress, setUp);
    });
}

std::optional<std::string> WriteTablePdfWithoutDisplay(const TableSheet& sheet, char decimalSeparator,
                                                       const std::string& path) {
    const std::optional<QString> name = PathFromBytes(path);
    if (!name)
        return InvalidPathMessage(path);
    std::unique_ptr<QGuiApplication> application;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(OnlyFailures);
        static int argc = 1;
        static char programName[] = "stochalon";
        static char* argv[] = {programName, nullptr};
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    if (path == "-")
        return WriteToStandardOutput(sheet, decimalSeparator);
    if (const auto failure = SaveTablePdf(sheet, decimalSeparator, *name))
        return failure->toStdString();
    return std::nullopt;
}

} // namespace stochalon
