// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window "Zufallsgröße" (Umschalt+F12): a table of values x and their probabilities, or
// of observed values and their counts, with E(X), Var(X) and σ exact beside their decimals,
// the checks of the table, the verdict on a game, the histogram, and below them the working
// (core/randomvariableworking) in the working panel.
// Results follow the typing; rows come and go by buttons and keys, and a spreadsheet's
// two columns are pasted in and copied back.

#include "core/randomvariable.h"
#include "dialogs/computingpage.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace stochalon {

class RandomVariableChart;
class WorkingSettings;

class RandomVariablePage : public ComputingPage {
    Q_OBJECT

  public:
    explicit RandomVariablePage(QWidget* parent = nullptr);

    QTableWidget* table;
    QPushButton* addRowButton;
    QPushButton* removeRowButton;
    QPushButton* pasteButton;
    QPushButton* copyRowsButton;
    QCheckBox* countsBox;
    QCheckBox* gainsBox;
    QLabel* checksLabel;
    QLabel* meanResult;
    QLabel* varianceResult;
    QLabel* sigmaResult;
    QLabel* sampleSigmaResult;
    QLabel* fairGameResult;
    RandomVariableChart* chart;
    QPushButton* saveButton;
    QPushButton* copyButton;

    void Recompute() override;

    // The rows as typed.
    std::vector<ValueRow> Rows() const;
    // Puts `rows` into the table in place of its rows.
    void SetRows(const std::vector<ValueRow>& rows);
    // A row below the current one, with the cursor in its x; the current row removed.
    void AddRow();
    void RemoveRow();
    // The clipboard's two columns in place of the table's rows, or an error box saying why
    // they cannot be read; the table's rows to the clipboard, tab-separated.
    void PasteRows();
    void CopyRows();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ShowResults(const RandomVariableTable& read, const std::optional<RandomVariableSummary>& summary);
    Weights CurrentWeights() const;
};

class RandomVariableWindow : public QDialog {
    Q_OBJECT

  public:
    explicit RandomVariableWindow(QWidget* parent = nullptr);
    RandomVariablePage* page;
    // Whether the working is shown, and its decimals, which the window takes from Optionen
    // each time it is called up.
    WorkingSettings* workingSettings;
};

} // namespace stochalon
