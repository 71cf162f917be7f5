// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The table leaving the main window: on the clipboard, in a CSV file, on the printer and in
// a PDF file, always as the grid shows it.

class QWidget;

namespace stochalon {

class StatusBar;
class StringGrid;
class TableRun;
class TableState;
struct TableSheet;

class TableExport {
  public:
    // `window` owns the dialogs and the progress; `grid` shows the table of `table`, which
    // `run` computed; `status` says while an export runs.
    TableExport(QWidget* window, StringGrid* grid, const TableState& table, const TableRun& run,
                StatusBar* status);

    // The handlers of the "&Datei" drop-down's table commands.
    // "Zelle &kopieren": the selected cell's text, with the user's decimal separator.
    void CopyCellClick() const;
    // "Tabelle k&opieren": tab-separated text, which spreadsheets paste into cells, and HTML
    // for word processors.
    void CopyTableClick() const;
    // "Tabelle &speichern unter…": a CSV file in the user's settings.
    void SaveTableClick() const;
    // "&Drucken…": the print preview, which prints on a printer or into a PDF file.
    void PrintClick() const;
    // "Als &PDF speichern…".
    void SavePdfClick() const;

  private:
    // The table as the grid shows it, stopped where the run was stopped.
    TableSheet ShownTable() const;
    // For a stopped table the question whether to `action` ("speichern", "drucken") all
    // the same; true when the table is complete or the user says "&Ja".
    bool MayExport(const TableSheet& sheet, const char* action) const;

    QWidget* window_;
    StringGrid* grid_;
    const TableState& table_;
    const TableRun& run_;
    StatusBar* status_;
};

} // namespace stochalon
