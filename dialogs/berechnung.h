// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module berechnung: the dialog for a single or cumulative binomial probability.

#include "platform/fixeddialog.h"

#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;

namespace stochalon {

class BitBtn;

// What the dialog copies from the main window when it opens: the value of the n field,
// and the column and row of the table's selected cell.
struct BinomialStart {
    std::int32_t n;
    int column;
    int row;
};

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
};

} // namespace stochalon
