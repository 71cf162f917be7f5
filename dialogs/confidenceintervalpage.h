// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The page "Konfidenzintervall" of the binomial window: from k hits in n trials, the
// intervals for p at the level γ, Clopper–Pearson's exact one and the school's (Wilson's).
// It shares n with the other pages; p is what it looks for.

#include "dialogs/questionpage.h"

namespace stochalon {

class ConfidenceIntervalPage : public QuestionPage {
    Q_OBJECT

  public:
    explicit ConfidenceIntervalPage(QWidget* parent = nullptr);

    NotedField n, k, gamma;

    void Recompute() override;
};

} // namespace stochalon
