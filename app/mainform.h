// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module main: the main window with the binomial table. The window owns the table's state
// and wires its parts: the table run (app/tablerun), the table's exports (app/tableexport)
// and the header row's editing (app/columnheader.cpp, a part of the window).

#include "app/tableexport.h"
#include "app/tablerun.h"
#include "core/tablestate.h"
#include "platform/form.h"

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;

namespace stochalon {

class GuideWindow;
class SpinEdit;
class StatusBar;
class StringGrid;
class ToolBar;

// The dialogs as the main window's commands show them, each modally, returning when it has
// closed. The entry fills them in as the dialogs come into being; until then a command
// shows nothing.
struct DialogCommands {
    std::function<void()> ShowForm2 = [] {}; // single binomial value
    // The options dialog, shown with the table's settings: hands back the settings chosen,
    // or nothing when it closed without a change.
    std::function<std::optional<TableOptions>(const TableOptions& current)> ShowForm3 =
        [](const TableOptions&) { return std::optional<TableOptions>(); };
    std::function<void()> ShowForm4 = [] {}; // hypergeometric distribution
    std::function<void()> ShowForm5 = [] {}; // normal distribution function
    std::function<void()> ShowForm6 = [] {}; // Poisson distribution
    // ranges and chart of the binomial distribution
    std::function<void()> ShowBinomialRanges = [] {};
    // the four-field table and its trees, a window beside the others
    std::function<void()> ShowFourfoldTable = [] {};
};

class TForm1 : public Form {
    Q_OBJECT

  public:
    // Lays out the window and builds the table for n = 100 before it is first shown.
    explicit TForm1(QWidget* parent = nullptr);

    QMenuBar* MainMenu1;                   // the menu bar
    QMenu* Datei1;                         // "&Datei": the table commands and "&Beenden"
    QAction* Beenden1;                     // Alt+X: closes the window, after the close query
    ToolBar* ToolBar1;                     // the bar above the grid: the n field and the formula
    SpinEdit* SpinEdit1;                   // n of the next build, 2 … 16000
    StringGrid* StringGrid1;               // the table: k labels, a column per p, F(n,p,k)
    QLabel* Label1;                        // "Anzahl der Elemente (n)"
    QWidget* ToolButton1;                  // the gap after the n field
    QWidget* ToolButton2;                  // the gap before the n field
    QLabel* Label2;                        // the formula up to the binomial coefficient's "("
    QWidget* ToolButton3;                  // the gap before the formula
    QLabel* Label3;                        // the coefficient's n above k
    QLabel* Label5;                        // ")p"
    QLabel* Label6;                        // the exponent k of p
    QLabel* Label7;                        // "(1-p)"
    QLabel* Label8;                        // the exponent n-k of (1-p)
    QAction* Neuberechnen1;                // F5: a new build for the n field's value
    StatusBar* StatusBar1;                 // the run's progress, and "80 Bit"
    QMenu* Einzelwertberechnung1;          // the drop-down of the single-value dialogs
    QAction* Berechnungbeenden1;           // Esc: stops an F5 run; enabled only during one
    QAction* Optionen1;                    // the options dialog
    QAction* Binomialverteilung1;          // F6: a single binomial value
    QAction* hypergeometrischeVerteilung1; // F7: the hypergeometric distribution
    QAction* GauscheSummenfunktion1;       // F8: the normal distribution function
    QAction* Poissonverteilung1;           // F9: the Poisson distribution
    QAction* BinomialRangesAction;         // F11: ranges, tests and intervals
    QAction* FourfoldAction;               // Shift+F11: four-field table and tree diagrams
    GuideWindow* guideWindow;              // F1: the Kurzanleitung, not modal
    QAction* ProbabilityCalculatorAction;  // F12: every distribution, not modal
    QAction* RandomVariableAction;         // Shift+F12: a random variable given as a table, not modal
    QAction* SimulationAction;             // Ctrl+F12: random experiments, not modal
    // The table leaves the window: the "&Datei" drop-down's commands above "&Beenden",
    // handled by TableExport.
    QAction* copyCellAction;  // Ctrl+C: the selected cell
    QAction* copyTableAction; // Ctrl+Shift+C: the whole table
    QAction* saveTableAction; // Ctrl+S: a CSV file
    QAction* printAction;     // Ctrl+P: the print preview
    QAction* savePdfAction;   // a PDF file
    // "&Ansicht": the zoom of the table and of the windows laid out to grow (platform/zoom),
    // for a projector.
    QMenu* viewMenu;
    QAction* largerAction;     // Ctrl++: one step larger, up to 300 %
    QAction* smallerAction;    // Ctrl+-: one step smaller, down to 100 %
    QAction* normalSizeAction; // Ctrl+0: 100 %
    // F2: a new p for the selected cell's column, as a right click on its header gives.
    QAction* columnProbabilityAction;

    DialogCommands dialogs;
    // The table shown: its settings, its columns, its n and values.
    TableState table;

    void Beenden1Click();
    // The table build (TableRun): reads and limits n, lays the grid out, then computes it.
    void FormCreate();
    // The computation, cell by cell, with all pending events processed after every cell.
    void FormPaint();
    void Neuberechnen1Click();
    void StringGrid1DblClick();
    void Berechnungbeenden1Click();
    // A right click on a probability column's header: a new p for the column's next run.
    void StringGrid1MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    // The same from the keyboard, for the selected cell's column.
    void ColumnProbabilityClick();
    // The pointer over a probability column's header: its p as the grid's hint.
    void StringGrid1MouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void FormActivate();
    void Optionen1Click();
    void FormKeyPress(char32_t& key);
    void FormCloseQuery(bool& canClose);
    void Binomialverteilung1Click();
    void hypergeometrischeVerteilung1Click();
    void GauscheSummenfunktion1Click();
    void Poissonverteilung1Click();
    void BinomialRangesClick();

  private:
    void CreateToolBar();
    void CreateMenu();
    void CreateViewMenu();
    // The probability column whose header is at client point (x, y) of the grid, or 0.
    int HeaderColumnAt(int x, int y) const;
    // Asks for a new p of the probability column `column` (0: none) and gives it the column.
    void AskColumnProbability(int column);
    // The table commands: those handled by TableExport and the column's new p.
    void CreateTableCommands();
    // The table commands are on exactly when no build is under way, so that what leaves
    // the window is always a complete table and no column changes under a run.
    void UpdateTableCommands();

    std::unique_ptr<TableRun> run_;
    std::unique_ptr<TableExport> tableExport_;
};

} // namespace stochalon
