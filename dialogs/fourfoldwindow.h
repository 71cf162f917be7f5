// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window "Vierfeldertafel und Baumdiagramm": two events, any givens among the four-field
// table and the conditional probabilities, typed as probabilities or absolute frequencies,
// and everything they determine (core/fourfoldtable): the completed table, the tree and the
// reversed tree, and whether A and B are independent; below them the working (Bayes'
// formula filled in, the independence check with its equation and the natural frequencies,
// core/fourfoldworking) in the working panel, which also prints the page. It is not modal,
// so that it stays open beside the other windows; Esc closes it.

#include "dialogs/computingpage.h"
#include "dialogs/treediagram.h"
#include "dialogs/workingpanel.h"

#include "core/fourfoldtable.h"

#include <QDialog>

#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace stochalon {

class FourfoldPage : public ComputingPage {
    Q_OBJECT

  public:
    explicit FourfoldPage(QWidget* parent = nullptr);

    void Recompute() override;

    // The table as tab-separated text and as an HTML table, as the clipboard takes them.
    QString TableText() const;
    QString TableHtml() const;
    void CopyTable() const;

    QLineEdit* nameA;
    QLineEdit* nameB;
    QRadioButton* probabilities;
    QRadioButton* frequencies;
    QSpinBox* places; // of the values and of the working
    // The table's fields in reading order: the row of A with its sum, the row of Ā, the sums;
    // the last one is the total, 1 for probabilities.
    std::array<NotedField, 9> cells;
    // P(B|A), P(B|Ā), P(A|B), P(A|B̄).
    std::array<NotedField, 4> conditionals;
    NotedField population; // the persons of the natural frequencies, beside the working

    // The values by Quantity.
    std::array<QLabel*, kQuantityCount> results;
    QLabel* summary; // what is missing, or the contradiction
    QLabel* verdict; // "A und B sind stochastisch unabhängig."
    TreeDiagram* forwardTree;
    TreeDiagram* reversedTree;
    QPushButton* copyTableButton;
    QPushButton* saveTreesButton;
    QPushButton* copyTreesButton;

  private:
    void ConvertFields(bool toFrequencies);
    void ShowNames(const EventNames& names);
    void ShowSolution(const FourfoldSolution& solution, const EventNames& names,
                      const std::optional<Rational>& total);
    void ShowStale();
    // The persons the natural frequencies count, or none while the field is not usable.
    std::optional<Rational> ReadPopulation();

    std::array<QLabel*, 9> cellLabels_;
    std::array<QLabel*, 4> conditionalLabels_;
    std::array<QLabel*, 6> inputHeaders_;  // B, B̄, Summe across; A, Ā, Summe down
    std::array<QLabel*, 6> resultHeaders_; // the same for the results
    std::array<QLabel*, 4> conditionalNames_;
    std::array<QString, kQuantityCount> resultTexts_; // the values as shown, for the copied table
    EventNames names_;
    std::optional<Rational> total_; // the total in frequencies, while usable
    WorkingSettings* workingSettings_;
};

class FourfoldWindow : public QDialog {
    Q_OBJECT

  public:
    explicit FourfoldWindow(QWidget* parent = nullptr);

    // Shows the window, or brings it to the front when it is open.
    void Open();

    FourfoldPage* page;
};

} // namespace stochalon
