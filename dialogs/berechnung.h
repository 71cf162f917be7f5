// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module berechnung: the dialog for a single or cumulative binomial probability.

#include "core/binomial.h"
#include "dialogs/binomialstart.h"
#include "platform/fixeddialog.h"

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace stochalon {

class BitBtn;

class TForm2 : public FixedDialog {
    Q_OBJECT

  public:
    TForm2(std::function<BinomialStart()> startValues, QWidget* parent = nullptr);

    QLabel* Label2;   // "n ="
    QLineEdit* Edit1; // n, the number of trials
    QLabel* Label8;   // n's range
    QLabel* Label4;   // "p ="
    QLineEdit* Edit2; // p, the hit probability
    QLabel* Label9;   // p's range
    QLabel* Label5;   // "k ="
    QLineEdit* Edit3; // k, the number of hits
    QLabel* Label10;  // k's range
    QLabel* Label1;   // "B(n,p,k) ="
    QLabel* Label3;   // the result B(n,p,k), the single probability
    QLabel* Label6;   // "F(n,p,k) ="
    QLabel* Label7;   // the result F(n,p,k), the cumulative probability
    QLabel* Label11;  // "n ! ="
    QLabel* Label12;  // the result n!
    QLabel* Label14;  // "(" of the sign of C(n,k)
    QLabel* Label15;  // "n" in it, above
    QLabel* Label16;  // "k" in it, below
    QLabel* Label17;  // ")" of the sign
    QLabel* Label18;  // "="
    QLabel* Label13;  // the result C(n,k)
    BitBtn* BitBtn1;  // "&Beenden"
    BitBtn* BitBtn2;  // "&Neu berechnen", the default button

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
