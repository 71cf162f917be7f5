// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The significance test page of the binomial window: the rejection and acceptance regions
// at level α, the actual error of the first kind, for a true p₁ the error of the second
// kind and the power, and the operating characteristic as a chart. Every change of a field
// computes again; a field that cannot be used names its fault beside it, and every result
// that depends on it shows "–". n and p₀ are the window's n and p, which its pages share.

#include "dialogs/computingpage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace stochalon {

class HypothesisTestChart;
class SharedBinomialInputs;

class HypothesisTestPage : public ComputingPage {
    Q_OBJECT

  public:
    // Joins its n and p₀ to the n and p of `shared`, and computes at each of its resets.
    explicit HypothesisTestPage(SharedBinomialInputs& shared, QWidget* parent = nullptr);

    // Beside each field: its permitted range, or why its text cannot be used; beside p₁
    // also a remark when p₁ is no value of H₁.
    NotedField n, p0, alpha, p1;
    QRadioButton* leftSided;
    QRadioButton* rightSided;
    QRadioButton* twoSided;

    QLabel* rejectionResult;
    QLabel* acceptanceResult;
    QLabel* firstKindResult;
    QLabel* secondKindResult;
    QLabel* powerResult;

    HypothesisTestChart* chart;
    QComboBox* curveChoice; // β(p) or 1 − β(p), in the order of HypothesisTestChart::Curve
    QCheckBox* aroundP0Box;
    QPushButton* saveButton;
    QPushButton* copyButton;

    void Recompute() override;
};

} // namespace stochalon
