// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The window "Wahrscheinlichkeitsrechner" (F12): a distribution and its parameters, a
// question about it, the answer with E(X) and σ, the chart, and for the discrete
// distributions the normal approximation; below them the working (core/questionworking).
// Results follow the typing.

#include "core/probabilityquestion.h"
#include "dialogs/computingpage.h"
#include "dialogs/workingpanel.h"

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
    QCheckBox* approximationBox;
    QLabel* approximationResult;
    ProbabilityChart* chart;
    QPushButton* saveButton;
    QPushButton* copyButton;

    void Recompute() override;

  private:
    // What the page shows of an answer beside the distribution's E(X) and σ.
    struct ShownAnswer {
        QString statement, details, approximation;
        WorkingPanel::Build working;
        std::vector<Piece> shaded;
        bool normalCurve = false;
    };
    // a, b and q as typed, each with its number or why it has none.
    struct TypedQuestion {
        Question question;
        FieldReading<Rational> a, b, q;
    };

    void OfferSoughtQuestions(bool normal);
    TypedQuestion ReadTypedQuestion(QuestionKind kind, bool discrete) const;
    bool ShowQuestionNotes(TypedQuestion& typed, const QuestionProblems& problems);
    void AnswerAsked(QuestionKind kind);
    void AnswerSought(int sought);
    void ShowAnswer(const Distribution& distribution, const ShownAnswer& shown);
    void Clear(const QString& note);
    QString MeaningOf(const QLabel* label) const;
    void Show(QLabel* label, const std::optional<QString>& text) const;
};

class ProbabilityCalculatorWindow : public QDialog {
    Q_OBJECT

  public:
    explicit ProbabilityCalculatorWindow(QWidget* parent = nullptr);
    ProbabilityCalculatorPage* page;
    // The working's decimals, which the window takes from Optionen when it is opened.
    WorkingSettings* workingSettings;
};

} // namespace stochalon
