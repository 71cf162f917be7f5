// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/tablesheet.h"

#include "core/checked.h"
#include "core/table.h"
#include "core/tablestate.h"

#include <algorithm>
#include <utility>

namespace stochalon {

using namespace checked;

// The cells are sized n × 21 through checked multiplication and narrowing, and all start empty.
TableSheet::TableSheet(std::int32_t rows, std::int32_t cellDecimals,
                       std::array<std::string, kSheetColumns> columnTitles)
    : n(rows), decimals(cellDecimals), titles(std::move(columnTitles)),
      cells(Narrow<std::size_t>(MulInt(rows, std::int32_t{kSheetColumns}))) {}

const std::string& TableSheet::Cell(std::int32_t k, int column) const {
    // The cells are stored row by row, and column counts from 1 as in the grid: row k = 2, column
    // 1 is index 2·21 + 0 = 42.
    return At(cells, AddInt(MulInt(k, std::int32_t{kSheetColumns}), column - 1));
}

std::string& TableSheet::Cell(std::int32_t k, int column) {
    return At(cells, AddInt(MulInt(k, std::int32_t{kSheetColumns}), column - 1));
}

TableSheet ComputeTableSheet(std::int64_t n, TableState& table) {
    // The limited n goes into both the table state and the sheet, so the sheet has exactly the
    // rows the table computes.
    table.TableN = LimitTableN(n);
    std::array<std::string, kSheetColumns> titles;
    for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
        At(titles, c - 1) = At(table.ColumnTitles, c);
    TableSheet sheet(table.TableN, table.Decimals, std::move(titles));
    for (std::int32_t k = 0; k < table.TableN; ++k) {
        // StartRow(k) comes before any cell of row k, and the cells of a row follow in column
        // order 1 … 21.
        table.StartRow(k);
        for (int c = kFirstValueColumn; c <= kLastValueColumn; ++c)
            sheet.Cell(k, c) = table.CellText(table.ComputeCell(k, c));
    }
    // The loop has no stop check, so stoppedAt stays empty and the sheet is complete.
    return sheet;
}

TableSheet ComputeTableSheet(std::int64_t n, const TableOptions& options) {
    // A fresh TableState built from the options, used only for this sheet.
    TableState table(options);
    return ComputeTableSheet(n, table);
}

std::string SheetTitle(std::int32_t n) {
    return "Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = " + std::to_string(n);
}

std::optional<std::string> IncompleteNote(const TableSheet& sheet) {
    if (!sheet.stoppedAt)
        return std::nullopt;
    return "Die Tabelle ist unvollständig (Berechnung bei k = " + std::to_string(*sheet.stoppedAt) +
           " abgebrochen).";
}

std::string SheetHeading(const TableSheet& sheet) {
    const std::string title = SheetTitle(sheet.n);
    if (!sheet.stoppedAt)
        return title;
    return title + " – unvollständig, Berechnung bei k = " + std::to_string(*sheet.stoppedAt) +
           " abgebrochen";
}

std::string WithSeparator(std::string text, char decimalSeparator) {
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

namespace {

// Hands `row` the header row ("k" and the titles) and then each row of the table (k and
// its cells), with a flag for the header.
template <typename Row> void ForEachRow(const TableSheet& sheet, Row&& row) {
    // One array of pointers is reused for every row, so no cell text is copied before the
    // callback.
    std::array<const std::string*, kSheetColumns> fields;
    for (int c = 0; c < kSheetColumns; ++c)
        fields[static_cast<std::size_t>(c)] = &sheet.titles[static_cast<std::size_t>(c)];
    row(std::string("k"), fields, true);
    for (std::int32_t k = 0; k < sheet.n; ++k) {
        for (int c = 0; c < kSheetColumns; ++c)
            fields[static_cast<std::size_t>(c)] = &sheet.Cell(k, c + 1);
        row(std::to_string(k), fields, false);
    }
}

} // namespace

std::string DelimitedText(const TableSheet& sheet, char fieldSeparator, char decimalSeparator) {
    std::string out;
    // The reserve is only an estimate: (n + 1) lines × 21 fields × (decimals + 3) characters,
    // roughly one number with its separator.
    out.reserve(static_cast<std::size_t>(sheet.n + 1) * kSheetColumns *
                static_cast<std::size_t>(sheet.decimals + 3));
    if (const auto note = IncompleteNote(sheet))
        out += *note + '\n';
    ForEachRow(sheet, [&](const std::string& first, const auto& fields, bool) {
        out += first;
        for (const std::string* field : fields) {
            // The separator goes before each field, so each line is the row's first field followed
            // by 21 separated fields.
            out += fieldSeparator;
            out += WithSeparator(*field, decimalSeparator);
        }
        out += '\n';
    });
    return out;
}

std::string TabSeparatedText(const TableSheet& sheet, char decimalSeparator) {
    return DelimitedText(sheet, '\t', decimalSeparator);
}

std::string HtmlText(const TableSheet& sheet, char decimalSeparator) {
    // The note paragraph is added only for a stopped table, and then IncompleteNote always has a
    // value.
    std::string out = "<html><head><meta charset=\"utf-8\"><title>" + SheetHeading(sheet) +
                      "</title></head><body>\n" +
                      (sheet.stoppedAt ? "<p>" + *IncompleteNote(sheet) + "</p>\n" : std::string()) +
                      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
    // 22 extra characters per cell are reserved for the td tags around each number.
    out.reserve(static_cast<std::size_t>(sheet.n + 1) * kSheetColumns *
                static_cast<std::size_t>(sheet.decimals + 22));
    ForEachRow(sheet, [&](const std::string& first, const auto& fields, bool header) {
        const char* open = header ? "<th>" : "<td align=\"right\">";
        const char* close = header ? "</th>" : "</td>";
        out += "<tr>";
        // The first cell of each row is a header cell; in table rows it is right-aligned, like the
        // numbers.
        out += header ? "<th>" : "<th align=\"right\">";
        out += first;
        out += "</th>";
        for (const std::string* field : fields) {
            out += open;
            out += WithSeparator(*field, decimalSeparator);
            out += close;
        }
        out += "</tr>\n";
    });
    out += "</table>\n</body></html>\n";
    return out;
}

CsvFormat CsvFormatFor(char userDecimalSeparator) {
    // Any separator other than ',' gives ',' between fields and '.' in numbers, so the fields
    // never clash with the decimal point.
    if (userDecimalSeparator == ',')
        return {';', ','};
    return {',', '.'};
}

std::string CsvText(const TableSheet& sheet, CsvFormat format) {
    return DelimitedText(sheet, format.fieldSeparator, format.decimalSeparator);
}

} // namespace stochalon
