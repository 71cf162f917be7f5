// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window "Wahrscheinlichkeitsrechner" (F12): a distribution and its parameters, a
// question about it, the answer with E(X), σ and the working, the chart, and for the
// discrete distributions the normal approximation. Results follow the typing.

#include "dialogs/computingpage.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace stochalon {

class ProbabilityChart;

class ProbabilityCalculatorPage : public ComputingPage {
    Q_OBJECT

  public:
    explicit ProbabilityCalculatorPage(QWidget* parent = nullptr);

    QComboBox* distributionChoice;
    QComboBox* questionChoice;
    QStackedWidget* parameterPages;
    std::vector<std::vector<NotedField>> parameters; // per distribution, in kDistributionTypes' order
    NotedField a, b, q;
    QLabel* answerResult;
    QLabel* detailsResult;
    QLabel* meanResult;
    QLabel* sigmaResult;
    QCheckBox* workingBox;
    QLabel* workingResult;
    QCheckBox* approximationBox;
    QLabel* approximationResult;
    ProbabilityChart* chart;
    QPushButton* saveButton;
    QPushButton* copyButton;

    void Recompute() override;

  private:
    void Clear(const QString& note);
    QString MeaningOf(const QLabel* label) const;
    void Show(QLabel* label, const std::optional<QString>& text) const;
};

class ProbabilityCalculatorWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ProbabilityCalculatorWindow(QWidget* parent = nullptr);
    ProbabilityCalculatorPage* page;
};

} // namespace stochalon
