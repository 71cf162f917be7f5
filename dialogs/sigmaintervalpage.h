// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The page "σ-Umgebung" of the binomial window: μ, σ and for c = 1, 2, 3, 1,64, 1,96, 2,58
// the whole numbers in [μ − cσ; μ + cσ] with their exact probability beside the value of
// the σ-rule, and whether the rules' condition σ > 3 holds; the chart marks one of them on
// the distribution.

#include "dialogs/questionpage.h"

class QComboBox;

namespace stochalon {

class BinomialChart;

class SigmaIntervalPage : public QuestionPage {
    Q_OBJECT

  public:
    explicit SigmaIntervalPage(QWidget* parent = nullptr);

    NotedField n, p;
    QComboBox* chartChoice; // which σ-interval the chart marks, in the order of kSigmaRules
    BinomialChart* chart;

    void Recompute() override;
};

} // namespace stochalon
