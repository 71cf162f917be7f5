// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module hypergeo: the dialog for one probability of the hypergeometric distribution,
// C(M,k) · C(N−M,n−k) / C(N,n), drawn as a formula beside its result.

#include "platform/fixeddialog.h"

class QLabel;
class QLineEdit;

namespace stochalon {

class BitBtn;

class TForm4 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm4(QWidget* parent = nullptr);

    QLabel* Label2;
    QLineEdit* Edit1; // N
    QLabel* Label8;
    QLabel* Label4;
    QLineEdit* Edit2; // M
    QLabel* Label9;
    QLabel* Label5;
    QLineEdit* Edit3; // n
    QLabel* Label10;
    QLabel* Label19;
    QLineEdit* Edit4; // k
    QLabel* Label21;
    QLabel* Label1;
    QLabel* Label6;
    QLabel* Label15;
    QLabel* Label17;
    QLabel* Label13;
    QLabel* Label7;
    QLabel* Label14;
    QLabel* Label18;
    QLabel* Label12;
    QLabel* Label11;
    QLabel* Label16;
    QLabel* Label20;
    QLabel* Label3; // the result
    BitBtn* BitBtn1;
    BitBtn* BitBtn2;

    // The computation, whenever the window system shows the dialog and from "&Neu berechnen".
    void FormPaint();
    void BitBtn1Click();
    void BitBtn2Click();
    // Only digits and backspace reach the dialog's fields; its buttons take their own keys.
    void FormKeyPress(char32_t& key);
};

} // namespace stochalon
