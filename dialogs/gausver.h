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

    QLabel* Label17;    // "σ ="
    QLineEdit* Edit4;   // σ, the standard deviation
    QLabel* Label18;    // "μ ="
    QLineEdit* Edit3;   // μ, the mean
    QLabel* Label2;     // "x ="
    QLineEdit* Edit1;   // x, the argument
    QLabel* Label5;     // "Genauigkeit der Verteilung (Anzahl der Stützstellen)"
    QLineEdit* Edit2;   // the node density, disabled: shows the track bar's position
    QSlider* TrackBar1; // the node density: nodes per unit length
    QLabel* Label3;     // the result Φ(x)
    // Below the formula: how far the result lies from the exact Φ(x), or which node
    // density σ needs.
    QLabel* deviationLabel;
    BitBtn* BitBtn1; // "&Beenden"
    BitBtn* BitBtn2; // "&Neu berechnen", the default button

    // The drawn formula Φ(x) = ∫ 1/√(2πσ²) · e^(−½((x − μ)/σ)²) dx ≈, from −∞ to x.
    QLabel* Label8;  // Φ
    QLabel* Label9;  // "(x) = "
    QLabel* Label15; // −∞, the lower limit
    QLabel* Label1;  // ∫
    QLabel* Label16; // x, the upper limit
    QLabel* Label13; // √
    QLabel* Label11; // the fraction bar under 1
    QLabel* Label12; // the bar over the radicand
    QLabel* Label14; // 2πσ, the radicand
    QLabel* Label10; // 1, the numerator
    QLabel* Label19; // ², the square of σ
    QLabel* Label4;  // e
    QLabel* Label6;  // −½, its exponent
    QLabel* Label21; // "("
    QLabel* Label24; // "x − "
    QLabel* Label22; // the fraction bar under x − μ
    QLabel* Label20; // μ
    QLabel* Label25; // σ, the denominator
    QLabel* Label23; // ")"
    QLabel* Label26; // ², the square of the bracket
    QLabel* Label7;  // dx
    QLabel* Label27; // ≈

    void FormCreate();
    // The focus goes into x when an opening brings the dialog on screen; not when it is
    // uncovered later, so that typing goes on in the field the user chose.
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
