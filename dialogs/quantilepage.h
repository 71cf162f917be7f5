// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The page "Quantile" of the binomial window: the smallest k with P(X ≤ k) ≥ q and the
// largest k with P(X ≥ k) ≥ q, with the probabilities on both sides of each.

#include "dialogs/questionpage.h"

namespace stochalon {

class QuantilePage : public QuestionPage {
    Q_OBJECT

  public:
    explicit QuantilePage(QWidget* parent = nullptr);

    NotedField n, p, q;

    void Recompute() override;
};

} // namespace stochalon
