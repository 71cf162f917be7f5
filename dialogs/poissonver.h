// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module poissonver: the dialog for a single value of the Poisson distribution,
// P(X = k) = λ^k / k! · e^(−λ), computed at every opening and on "&Neu berechnen".

#include "platform/fixeddialog.h"

class QLabel;
class QLineEdit;

namespace stochalon {

class BitBtn;

class TForm6 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm6(QWidget* parent = nullptr);

    QLabel* Label4;   // "λ ="
    QLineEdit* Edit2; // λ, the rate
    QLabel* Label9;   // λ's range
    QLabel* Label5;   // "k ="
    QLineEdit* Edit3; // k, the count
    QLabel* Label10;  // k's range
    // The drawn formula: λ with its exponent k over a fraction bar and k!, then e with
    // its exponent −λ and the equals sign, followed by the result.
    QLabel* Label6;  // λ
    QLabel* Label7;  // its exponent k
    QLabel* Label1;  // the fraction bar
    QLabel* Label3;  // k!, the denominator
    QLabel* Label8;  // e
    QLabel* Label11; // its exponent −λ
    QLabel* Label2;  // "="
    QLabel* Label13; // the result P(X = k)
    BitBtn* BitBtn1; // "&Beenden"
    BitBtn* BitBtn2; // "&Neu berechnen", the default button

    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
};

} // namespace stochalon
