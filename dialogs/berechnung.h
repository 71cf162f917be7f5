// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module berechnung: the dialog for a single or cumulative binomial probability, and
// ClearResult, which every single-value dialog uses for its result labels.

#include "core/binomial.h"
#include "dialogs/binomialstart.h"
#include "platform/fixeddialog.h"

#include <QPoint>

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace stochalon {

class BitBtn;

// Empties a result label.
void ClearResult(QLabel* label);

// The two buttons at the foot of every single-value dialog, with their pictures: "&Beenden"
// (97 × 41) at `closeAt` and "&Neu berechnen" (129 × 41) at `computeAt`, the default button.
struct ResultButtons {
    BitBtn* close;
    BitBtn* compute;
};
ResultButtons CreateResultButtons(FixedDialog& dialog, QPoint closeAt, QPoint computeAt);

class TForm2 : public FixedDialog {
    Q_OBJECT

  public:
    TForm2(std::function<BinomialStart()> startValues, QWidget* parent = nullptr);

    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label8;
    QLabel* Label4;
    QLineEdit* Edit2;
    QLabel* Label9;
    QLabel* Label5;
    QLineEdit* Edit3;
    QLabel* Label10;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label14;
    QLabel* Label15;
    QLabel* Label16;
    QLabel* Label17;
    QLabel* Label18;
    QLabel* Label13;
    BitBtn* BitBtn1;
    BitBtn* BitBtn2;

    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();

  private:
    std::function<BinomialStart()> startValues_;
    // The sums' coefficients: the table's, handed over at the opening, and the dialog's own.
    SumCoefficients coefficients_;
};

} // namespace stochalon
