// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The table as a PDF file of A4 pages, from the window and from the command line.

#include <QString>

#include <string>

namespace stochalon {

struct TableSheet;

// Writes the PDF through a temporary file that replaces `path` only when complete: false,
// and nothing at `path`, when the file could not be written.
bool WriteTablePdf(const TableSheet& sheet, char decimalSeparator, const QString& path);

// The same for a program without windows: creates the GUI application object, on the
// offscreen platform, when there is none, since fonts and painting need one but no display.
bool WriteTablePdfWithoutDisplay(const TableSheet& sheet, char decimalSeparator, const std::string& path);

} // namespace stochalon
