// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/optionen.h"

#include "core/state.h"
#include "platform/application.h"
#include "platform/bitbtn.h"
#include "platform/form.h"
#include "platform/guard.h"
#include "platform/keypress.h"
#include "platform/placement.h"
#include "platform/spinedit.h"
#include "platform/uifont.h"

#include <QCheckBox>

namespace stochalon {

std::int32_t PendingDecimals = 4;

namespace {

constexpr int kClientWidth = 635;
constexpr int kClientHeight = 357;
constexpr std::int32_t kMinDecimals = 4;
constexpr std::int32_t kMaxDecimals = 9;
constexpr int kOkResult = 1;     // "&OK"
constexpr int kCancelResult = 2; // "&Abbrechen"
constexpr int kSerifPixels = 16; // the label and the check box

} // namespace

TForm3::TForm3(QWidget* parent)
    : FixedDialog(QStringLiteral("Optionen"), {kClientWidth, kClientHeight}, parent) {

    QFont underlined = SerifFont(kSerifPixels);
    underlined.setUnderline(true);
    Label1 = PlacedLabel(this, QStringLiteral("Anzahl der Nachkommastellen  (4-9)  :"), {152, 64, 272, 26},
                         underlined);

    SpinEdit1 = new SpinEdit(this);
    SpinEdit1->SetMinValue(kMinDecimals);
    SpinEdit1->SetMaxValue(kMaxDecimals);
    SpinEdit1->SetMaxLength(1);
    SpinEdit1->SetValue(Decimals);
    SpinEdit1->setGeometry(432, 64, 49, 26);

    CheckBox1 = new QCheckBox(QStringLiteral("Wahrscheinlichkeiten = 1 anzeigen"), this);
    CheckBox1->setFont(SerifFont(kSerifPixels));
    CheckBox1->setChecked(ShowOnes);
    CheckBox1->setGeometry(152, 128, 320, 26);

    BitBtn1 = new BitBtn(QStringLiteral("&OK"), QStringLiteral("ok"), this);
    BitBtn2 = new BitBtn(QStringLiteral("&Abbrechen"), QStringLiteral("cancel"), this);
    BitBtn1->setGeometry(168, 272, 97, 41);
    BitBtn2->setGeometry(360, 272, 113, 41);
    SetDefaultButton(BitBtn1);

    setTabOrder(BitBtn1, SpinEdit1);
    setTabOrder(SpinEdit1, CheckBox1);
    setTabOrder(CheckBox1, BitBtn2);

    SetKeyPressHandler(SpinEdit1, [this](char32_t& key) { SpinEdit1KeyPress(key); });
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    SetOnPaint([this] { FormPaint(); });
}

void TForm3::BitBtn1Click() {
    // Enter confirms the field without leaving it, so a pasted digit below 4 has not been
    // brought within range yet; the table build takes only 4 … 9.
    SpinEdit1->SetValue(SpinEdit1->Value());
    if (CheckBox1->isChecked() != ShowOnes || SpinEdit1->Value() != PendingDecimals)
        OptionsChanged = true;
    PendingDecimals = SpinEdit1->Value();
    ShowOnes = CheckBox1->isChecked();
    done(kOkResult);
}

void TForm3::BitBtn2Click() {
    RestoreControls();
    Application::Instance().ProcessMessages();
    done(kCancelResult);
}

void TForm3::RestoreControls() {
    SpinEdit1->SetValue(PendingDecimals);
    CheckBox1->setChecked(ShowOnes);
}

void TForm3::reject() {
    // The controls show the stored settings at the next opening, however this one ended.
    RestoreControls();
    QDialog::reject();
}

void TForm3::SpinEdit1KeyPress(char32_t& key) {
    if (key >= U'0' && key <= U'3')
        key = U'4';
    else if (key == kBackspaceCharacter)
        key = 0;
}

void TForm3::FormPaint() {
    BitBtn1->setFocus();
}

std::int32_t ShowOptions(Form& owner, TForm3& dialog, std::int32_t decimals) {
    PendingDecimals = decimals;
    owner.ShowModal(dialog);
    return PendingDecimals;
}

} // namespace stochalon
