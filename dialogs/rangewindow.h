// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window of ranges and chart of the binomial distribution: P(a ≤ X ≤ b) and its tails,
// μ and σ, the rejection regions at level α, and the chart. Every change of a field
// computes again; a field that cannot be used names its fault beside it, and the results
// that depend on it keep what they last showed.

#include "core/binomialrange.h"
#include "dialogs/berechnung.h"
#include "platform/fixeddialog.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace stochalon {

class BinomialChart;
class BitBtn;

class BinomialRangeWindow : public FixedDialog {
    Q_OBJECT

  public:
    // `startValues` gives n and the selected column of the main window at every opening.
    BinomialRangeWindow(std::function<BinomialStart()> startValues, QWidget* parent = nullptr);

    QLineEdit* nField;
    QLineEdit* pField;
    QLineEdit* aField;
    QLineEdit* bField;
    QLineEdit* alphaField;
    // Beside each field: its permitted range, or why its text cannot be used.
    QLabel* nNote;
    QLabel* pNote;
    QLabel* aNote;
    QLabel* bNote;
    QLabel* alphaNote;

    QLabel* betweenResult; // P(a ≤ X ≤ b)
    QLabel* atMostResult;  // P(X ≤ b)
    QLabel* atLeastResult; // P(X ≥ a)
    QLabel* exactlyResult; // P(X = a)
    QLabel* meanResult;    // μ
    QLabel* sigmaResult;   // σ
    QLabel* leftRegion;
    QLabel* rightRegion;
    QLabel* twoSidedRegion;

    BinomialChart* chart;
    QCheckBox* cumulativeBox;
    QComboBox* regionChoice; // which rejection region the chart marks
    QPushButton* saveButton;
    QPushButton* copyButton;
    BitBtn* closeButton;

    // The choices of regionChoice, in its order.
    enum class ChartRegion { TwoSided, Left, Right, None };

    // Copies n and p from the main window, sets a and b to μ − σ and μ + σ, and computes.
    void Opening();
    // Reads the fields and shows what they allow.
    void Recompute();
    void SaveChart();
    void CopyChart();

  private:
    std::function<BinomialStart()> startValues_;
};

} // namespace stochalon
