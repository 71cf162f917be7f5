// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The table's pages on paper and in PDF files: page ranges, wide tables, the largest table.

#include "tests/gui/pdftext.h"

#include "core/tablesheet.h"
#include "core/tablestate.h"
#include "print/tablepages.h"
#include "print/tablepdf.h"

#include <QDir>
#include <QPageRanges>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace stochalon::test {
namespace {

// Each test gets its own temporary folder, deleted with the fixture, and writes its PDF to
// `tabelle.pdf` inside it, so no test sees another's file.
class TablePagesTest : public ::testing::Test {
  protected:
    void SetUp() override { path = QDir(folder.path()).filePath(QStringLiteral("tabelle.pdf")); }

    // Only the number of decimals is set; every other table option keeps the default of
    // `TableOptions`.
    TableSheet Sheet(std::int32_t n, std::int32_t decimals) {
        return ComputeTableSheet(n, TableOptions{.decimals = decimals});
    }

    QTemporaryDir folder;
    QString path;
};

// The printable area in points of an A4 page with 15 mm margins all round; the page-count check
// near the end expects the saved PDF to be laid out on exactly this area in landscape.
QSizeF A4Area(QPageLayout::Orientation orientation) {
    return QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter)
        .paintRect(QPageLayout::Point)
        .size();
}

// Each number of decimals from 4 to 9 is tried with the largest table, n = 16000, on both
// orientations of A4.
TEST_F(TablePagesTest, EveryNumberOfDecimalsIsReadable) {
    for (std::int32_t decimals = 4; decimals <= 9; ++decimals) {
        const TableSheet sheet = Sheet(16000, decimals);
        for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
            const TablePageLayout layout = LayOutTablePages(sheet, ',', A4Area(orientation));
            EXPECT_GE(layout.points, kReadablePoints) << decimals;
            EXPECT_LE(layout.points, kLargestPoints) << decimals;
            // Together with the next check this makes `columnGroups` the smallest count that holds
            // every column: with 11 columns per page and 21 sheet columns, 2 groups give 22 ≥ 21
            // while 1 group gives 11 < 21.
            EXPECT_GE(layout.columnsPerPage * layout.columnGroups, kSheetColumns) << decimals;
            EXPECT_LT(layout.columnsPerPage * (layout.columnGroups - 1), kSheetColumns) << decimals;
            // Row blocks round up, so a partly filled last page counts: 50 rows per page would
            // give 16000 / 50 = 320 blocks, and 60 would give 267.
            EXPECT_EQ(layout.rowBlocks, static_cast<int>(std::ceil(16000.0 / layout.rowsPerPage)))
                << decimals;
        }
        // On A4 no table fits across a portrait page at a readable size.
        const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                             QPageLayout::Millimeter);
        EXPECT_EQ(TableOrientation(sheet, ',', a4), QPageLayout::Landscape) << decimals;
    }
    // A page wide enough for all columns keeps portrait.
    const QPageLayout a3(QPageSize(QPageSize::A3), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                         QPageLayout::Millimeter);
    EXPECT_EQ(TableOrientation(Sheet(100, 4), ',', a3), QPageLayout::Portrait);
}

// The sheet has three pages here, and pages 2 to 3 of them are chosen in 1-based page numbers.
TEST_F(TablePagesTest, ThePrintDialogsPageRangeChoosesThePages) {
    const TableSheet sheet = Sheet(100, 4);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // The printer is set up for the sheet before the range is chosen, as a print dialog would find
    // it.
    PrepareTablePages(printer, sheet, '.');
    QPageRanges ranges;
    ranges.addRange(2, 3);
    printer.setPageRanges(ranges);
    ASSERT_TRUE(RenderTablePages(printer, sheet, '.'));
    // Only the chosen pages are written, so the file's first page is the table's page 2 and still
    // reads "Seite 2 von 3".
    ASSERT_EQ(PdfPageCount(path), 2);
    const QString second = PdfText(path, 1, 1);
    EXPECT_TRUE(second.contains(QStringLiteral("Seite 2 von 3")));
    const QStringList rows = TableRows(second);
    ASSERT_FALSE(rows.isEmpty());
    // Page 1 holds rows k = 0 … r−1, so page 2, being full, starts at k = r, where r is its own
    // row count.
    EXPECT_TRUE(rows[0].startsWith(QString::number(rows.size()) + QLatin1Char(' '))); // page 2 goes on
    EXPECT_TRUE(PdfText(path, 2, 2).contains(QStringLiteral("Seite 3 von 3")));
}

// Nine decimals are too wide for one page, so the columns are split across pages that share the
// same rows.
TEST_F(TablePagesTest, WideTablesShareTheirColumnsOverPagesSideBySide) {
    const TableSheet sheet = Sheet(100, 9);
    ASSERT_EQ(SaveTablePdf(sheet, ',', path), std::nullopt);
    const int pages = PdfPageCount(path);
    // An even count means each block of rows fills a left and a right page.
    ASSERT_EQ(pages % 2, 0);
    const QString left = PdfText(path, 1, 1);
    const QString right = PdfText(path, 2, 2);
    for (const QString& page : {left, right}) {
        EXPECT_TRUE(page.contains(QString::fromUtf8("Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 100")));
        EXPECT_TRUE(TableRows(page).value(0).startsWith(QStringLiteral("0 ")));
    }
    EXPECT_EQ(TableRows(left).size(), TableRows(right).size());
    static const QRegularExpression header(QStringLiteral("^\\s*k\\s+(\\S.*)$"),
                                           QRegularExpression::MultilineOption);
    const QStringList leftTitles = header.match(left).captured(1).split(u' ', Qt::SkipEmptyParts);
    const QStringList rightTitles = header.match(right).captured(1).split(u' ', Qt::SkipEmptyParts);
    ASSERT_FALSE(leftTitles.isEmpty());
    EXPECT_EQ(leftTitles.first(), QStringLiteral("0,02"));
    EXPECT_EQ(rightTitles.last(), QStringLiteral("0,98"));
    EXPECT_EQ(leftTitles.size() + rightTitles.size(), kSheetColumns);
    // The columns are split evenly, the halves differing by at most one.
    EXPECT_LE(std::abs(leftTitles.size() - rightTitles.size()), 1);
    EXPECT_TRUE(TableRows(left).value(0).startsWith(QStringLiteral("0   0,132619556")));
    EXPECT_TRUE(right.contains(QStringLiteral("Seite 2 von %1").arg(pages)));
}

// The rows on page 1 are taken as the rows per page; the next check rounds 16000 / rowsPerPage up
// in integers.
TEST_F(TablePagesTest, TheLargestTableFillsItsPages) {
    const TableSheet sheet = Sheet(16000, 4);
    ASSERT_EQ(SaveTablePdf(sheet, '.', path), std::nullopt);
    const int pages = PdfPageCount(path);
    const int rowsPerPage = static_cast<int>(TableRows(PdfText(path, 1, 1)).size());
    ASSERT_GT(rowsPerPage, 0);
    EXPECT_EQ(pages, (16000 + rowsPerPage - 1) / rowsPerPage);
    EXPECT_EQ(pages, LayOutTablePages(sheet, '.', A4Area(QPageLayout::Landscape)).PageCount());
    const QString last = PdfText(path, pages, pages);
    // Rows run k = 0 … n − 1, so the last page ends with k = 15999.
    EXPECT_TRUE(TableRows(last).last().startsWith(QStringLiteral("15999 ")));
    EXPECT_TRUE(last.contains(QStringLiteral("Seite %1 von %1").arg(pages)));
}

} // namespace
} // namespace stochalon::test
