// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The table as a PDF file, from the window (a save of its own or the print dialog's print
// to a file) and from the command line.

#include "print/tablepages.h"

#include <QString>

#include <optional>
#include <string>

class QIODevice;
class QPagedPaintDevice;

namespace stochalon {

struct TableSheet;

// Writes the table's pages as a PDF to `device`: on A4 with the table's margins and
// orientation, or, when `setUp` is given (the print dialog's printer), on its page layout
// and only its page ranges. False when `progress` stopped it or the PDF could not be made.
bool WriteTablePdf(const TableSheet& sheet, char decimalSeparator, QIODevice& device,
                   const PageProgress& progress = {}, const QPagedPaintDevice* setUp = nullptr);

// Saves the PDF at `path` as a whole or not at all (platform/safefile.h): the message why
// it could not be saved, or nothing when it was saved or stopped by `progress`.
std::optional<QString> SaveTablePdf(const TableSheet& sheet, char decimalSeparator, const QString& path,
                                    const PageProgress& progress = {},
                                    const QPagedPaintDevice* setUp = nullptr);

// The same for the command line, which names the file in bytes ("-" for the standard
// output): creates the GUI application object, on the offscreen platform, when there is
// none, since fonts and painting need one but no display. The message why the PDF could not
// be written, or nothing.
std::optional<std::string> WriteTablePdfWithoutDisplay(const TableSheet& sheet, char decimalSeparator,
                                                       const std::string& path);

} // namespace stochalon
