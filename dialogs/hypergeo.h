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

    QLabel* Label2;   // "N ="
    QLineEdit* Edit1; // N, the number of items
    QLabel* Label8;   // N's range
    QLabel* Label4;   // "M ="
    QLineEdit* Edit2; // M, the marked items among them
    QLabel* Label9;   // M's range
    QLabel* Label5;   // "n ="
    QLineEdit* Edit3; // n, the number of items drawn
    QLabel* Label10;  // n's range
    QLabel* Label19;  // "k ="
    QLineEdit* Edit4; // k, the marked items among those drawn
    QLabel* Label21;  // k's range
    QLabel* Label1;   // "(" of C(M,k)
    QLabel* Label6;   // M above k
    QLabel* Label15;  // ")" of C(M,k)
    QLabel* Label17;  // the multiplication dot
    QLabel* Label13;  // "(" of C(N−M,n−k)
    QLabel* Label7;   // N − M above n − k
    QLabel* Label14;  // ")" of C(N−M,n−k)
    QLabel* Label18;  // the fraction bar
    QLabel* Label12;  // "(" of C(N,n)
    QLabel* Label11;  // N above n
    QLabel* Label16;  // ")" of C(N,n)
    QLabel* Label20;  // "="
    QLabel* Label3;   // the result P(X = k)
    BitBtn* BitBtn1;  // "&Beenden"
    BitBtn* BitBtn2;  // "&Neu berechnen", the default button

    // The computation, whenever the window system shows the dialog and from "&Neu berechnen".
    // It leaves the focus where it is: a paint while the user types must not take it.
    void FormPaint();
    // The focus goes to "&Neu berechnen" when an opening brings the dialog on screen.
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    // Only digits and backspace reach the dialog's fields; its buttons take their own keys.
    void FormKeyPress(char32_t& key);
};

} // namespace stochalon
