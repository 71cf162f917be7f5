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

    QLabel* Label4;
    QLineEdit* Edit2;
    QLabel* Label9;
    QLabel* Label5;
    QLineEdit* Edit3;
    QLabel* Label10;
    // The drawn formula: λ with its exponent k over a fraction bar and k!, then e with
    // its exponent −λ and the equals sign, followed by the result.
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label8;
    QLabel* Label11;
    QLabel* Label2;
    QLabel* Label13;
    BitBtn* BitBtn1;
    BitBtn* BitBtn2;

    void FormCreate();
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();
};

} // namespace stochalon
