// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The table on paper. Every page carries the title, the column titles and the k column,
// and "Seite i von m" at its foot. One renderer serves the printer, the print preview
// and PDF files, so that all of them show the same pages.

#include <QPageLayout>
#include <QSizeF>

#include <functional>

class QPagedPaintDevice;

namespace stochalon {

struct TableSheet;

// The smallest text that stays readable on paper, and the size the text need not exceed.
inline constexpr qreal kReadablePoints = 7;
inline constexpr qreal kLargestPoints = 9;

// How the table is cut into pages for a printable area of a given size.
struct TablePageLayout {
    qreal points = kLargestPoints; // text size of the table
    int columnsPerPage = 0;        // probability columns across one page
    int columnGroups = 1;          // pages across, when not all columns fit on one
    int rowsPerPage = 0;
    int rowBlocks = 0; // pages down

    int PageCount() const { return columnGroups * rowBlocks; }
};

// All 21 columns across the page, at up to kLargestPoints, when they fit at kReadablePoints
// or more; else the columns shared out evenly over pages side by side (each with the k
// column), at a size of kReadablePoints or more. `area` is the printable area in points.
TablePageLayout LayOutTablePages(const TableSheet& sheet, char decimalSeparator, QSizeF area);

// Portrait when all columns fit across the page at a readable size, else landscape.
QPageLayout::Orientation TableOrientation(const TableSheet& sheet, char decimalSeparator,
                                          const QPageLayout& layout);

// Gives `device` the table's margins and orientation; page size and the rest stay.
void PrepareTablePages(QPagedPaintDevice& device, const TableSheet& sheet, char decimalSeparator);

// Told before each page is drawn how many of the pages to draw are done and how many there
// are; false stops the drawing.
using PageProgress = std::function<bool(int done, int total)>;

// Draws the pages of the table on `device`, laid out for its page layout; where the device
// names page ranges (the print dialog's choice), only those pages. False when `progress`
// stopped it or the device cannot be painted on.
bool RenderTablePages(QPagedPaintDevice& device, const TableSheet& sheet, char decimalSeparator,
                      const PageProgress& progress = {});

} // namespace stochalon
