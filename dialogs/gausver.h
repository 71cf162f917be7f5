// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module gausver: the dialog for the distribution function Φ(x) of the normal
// distribution, integrated numerically with a node density the user sets on a track bar.

#include "platform/fixeddialog.h"

class QLabel;
class QLineEdit;
class QSlider;

namespace stochalon {

class BitBtn;

class TForm5 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm5(QWidget* parent = nullptr);

    QLabel* Label17;
    QLineEdit* Edit4; // σ
    QLabel* Label18;
    QLineEdit* Edit3; // μ
    QLabel* Label2;
    QLineEdit* Edit1; // x
    QLabel* Label5;
    QLineEdit* Edit2; // shows the track bar's position
    QSlider* TrackBar1;
    QLabel* Label3; // the result
    // Below the formula: how far the result lies from the exact Φ(x), or which node
    // density σ needs.
    QLabel* Label28;
    BitBtn* BitBtn1;
    BitBtn* BitBtn2;

    // The drawn formula Φ(x) = ∫ 1/√(2πσ²) · e^(−½((x − μ)/σ)²) dx ≈, from −∞ to x.
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label15;
    QLabel* Label1;
    QLabel* Label16;
    QLabel* Label13;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label14;
    QLabel* Label10;
    QLabel* Label19;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label21;
    QLabel* Label24;
    QLabel* Label22;
    QLabel* Label20;
    QLabel* Label25;
    QLabel* Label23;
    QLabel* Label26;
    QLabel* Label7;
    QLabel* Label27;

    void FormCreate();
    void FormPaint();
    void TrackBar1Change();
    void BitBtn1Click();
    void BitBtn2Click();

  private:
    void CreateInputs();
    void CreateTrackBar();
    void CreateFormula();
    void CreateResult();
    void CreateButtons();
    void AlignFormula();
};

} // namespace stochalon
