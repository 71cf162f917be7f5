// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A PDF file read back as a reader would see it, through poppler's pdftotext, pdfinfo and
// pdfimages.

#include <QString>
#include <QStringList>

class QWidget;

namespace stochalon::test {

// The text of pages first … last (1-based; 0 for all), laid out as on the page.
QString PdfText(const QString& path, int first = 0, int last = 0);

// The number of pages; 0 when the file is no readable PDF.
int PdfPageCount(const QString& path);

// The widths in pixels of the pictures in the file, through poppler's pdfimages.
QList<int> PdfImageWidths(const QString& path);

// Clicks `printButton`, which opens a print preview, and prints from the preview into the
// PDF file `path`, as a user who prints to a file does.
void PrintThroughPreview(QWidget* printButton, const QString& path);

// The table rows on a page's text: lines that start with k and a cell.
QStringList TableRows(const QString& pageText);

} // namespace stochalon::test
