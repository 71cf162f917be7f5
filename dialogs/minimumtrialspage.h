// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The page "Mindestens" of the binomial window: "Wie oft muss man mindestens …?", the
// smallest n with P(X ≥ k) ≥ β, or for "höchstens" the largest n with P(X ≤ k) ≥ β, β the
// Mindestwahrscheinlichkeit, with the curve of that probability over n and the answer
// marked on it.

#include "dialogs/questionpage.h"

class QRadioButton;

namespace stochalon {

class TrialsChart;

class MinimumTrialsPage : public QuestionPage {
    Q_OBJECT

  public:
    explicit MinimumTrialsPage(QWidget* parent = nullptr);

    QRadioButton* atLeastChoice; // mindestens k Treffer
    QRadioButton* atMostChoice;  // höchstens k Treffer
    NotedField p, k, beta;       // beta: the Mindestwahrscheinlichkeit
    TrialsChart* chart;

    void Recompute() override;
};

} // namespace stochalon
