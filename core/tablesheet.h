// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The binomial table as text, the way it leaves the program: on the clipboard, in a file,
// on paper and on the command line. One set of texts serves all of them, so that every
// copy reads like the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stochalon {

class TableState;
struct TableOptions;

inline constexpr int kSheetColumns = 21; // the probability columns

// A table of F(n,p,k) as the window shows it: the cell texts with "." as the decimal
// point, empty where the window shows nothing.
struct TableSheet {
    std::int32_t n = 0; // rows k = 0 … n − 1
    std::int32_t decimals = 4;
    std::array<std::string, kSheetColumns> titles; // the p of each column, as in the header
    std::vector<std::string> cells;                // row by row, n × 21
    // The k of the row at which the window's run was stopped (Esc): from there on the cells
    // are empty. Nothing for a complete table.
    std::optional<std::int32_t> stoppedAt;

    TableSheet() = default;
    TableSheet(std::int32_t n, std::int32_t decimals, std::array<std::string, kSheetColumns> titles);

    // The text of row k in probability column `column` (1 … 21, as in the grid).
    const std::string& Cell(std::int32_t k, int column) const;
    std::string& Cell(std::int32_t k, int column);
};

// Computes `table` for n (limited to 2 … 16000) with its settings and columns, through the
// same steps as a window's run; sets its TableN and fills its CumulativeTable on the way.
TableSheet ComputeTableSheet(std::int64_t n, TableState& table);
// The same for a table of its own, with the start columns.
TableSheet ComputeTableSheet(std::int64_t n, const TableOptions& options);

// "Binomialverteilung: F(n,p,k) = P(X ≤ k) für n = 100".
std::string SheetTitle(std::int32_t n);

// For a stopped table: "Die Tabelle ist unvollständig (Berechnung bei k = 12081
// abgebrochen)."; nothing for a complete one.
std::optional<std::string> IncompleteNote(const TableSheet& sheet);

// The title line of a sheet's pages and files: SheetTitle, and for a stopped table what
// is missing.
std::string SheetHeading(const TableSheet& sheet);

// A number text of the program (decimal point ".") with the user's decimal separator.
std::string WithSeparator(std::string text, char decimalSeparator);

// For a stopped table first its IncompleteNote on a line of its own; then the header row
// "k" and the 21 titles, then one line per k: fields separated by
// `fieldSeparator`, numbers with `decimalSeparator`, every line ended by "\n".
std::string DelimitedText(const TableSheet& sheet, char fieldSeparator, char decimalSeparator);

// The table for the clipboard: tab-separated, which every spreadsheet pastes into cells.
std::string TabSeparatedText(const TableSheet& sheet, char decimalSeparator);

// The table as an HTML document, for pasting into a word processor.
std::string HtmlText(const TableSheet& sheet, char decimalSeparator);

// How a CSV file separates fields and writes numbers. Where "," is the decimal separator,
// spreadsheets expect ";" between fields (German settings); elsewhere "," and ".".
struct CsvFormat {
    char fieldSeparator;
    char decimalSeparator;
};
CsvFormat CsvFormatFor(char userDecimalSeparator);

std::string CsvText(const TableSheet& sheet, CsvFormat format);

} // namespace stochalon
