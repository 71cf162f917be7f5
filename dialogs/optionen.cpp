// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/optionen.h"

#include "platform/accessiblenames.h"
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
namespace {

// Lets the user choose the table's decimals, 4 to 9, and whether probabilities that read as 1 are
// shown, in a fixed-size dialog whose controls sit at fixed pixel positions. ShowOptions resets
// stored_ and changed_ before each modal opening, because the dialog object is handed in and keeps
// both from earlier openings. "&OK" fills changed_ only when the choice differs from stored_, so
// the caller gets nothing back for an unchanged or cancelled dialog. "&Abbrechen" and the close
// box set the controls back to stored_, and the two result codes go to done.
constexpr int kClientWidth = 635;
constexpr int kClientHeight = 357;
constexpr std::int32_t kMinDecimals = 4;
constexpr std::int32_t kMaxDecimals = 9;
constexpr int kOkResult = 1;     // "&OK"
constexpr int kCancelResult = 2; // "&Abbrechen"
constexpr int kSerifPixels = 16; // the label and the check box

} // namespace

TForm3::TForm3(const TableOptions& shown, QWidget* parent)
    : FixedDialog(QStringLiteral("Optionen"), {kClientWidth, kClientHeight}, parent), stored_(shown) {

    QFont underlined = SerifFont(kSerifPixels);
    underlined.setUnderline(true);
    Label1 = PlacedLabel(this, QStringLiteral("Anzahl der Nachkommastellen  (4-9)  :"), {152, 64, 272, 26},
                         underlined);

    SpinEdit1 = new SpinEdit(this);
    SpinEdit1->SetMinValue(kMinDecimals);
    SpinEdit1->SetMaxValue(kMaxDecimals);
    // One character is enough, since every allowed value is a single digit.
    SpinEdit1->SetMaxLength(1);
    SpinEdit1->SetValue(shown.decimals);
    SpinEdit1->setGeometry(432, 64, 49, 26);
    NameField(SpinEdit1, Label1);

    CheckBox1 = new QCheckBox(QStringLiteral("Wahrscheinlichkeiten = 1 anzeigen"), this);
    CheckBox1->setFont(SerifFont(kSerifPixels));
    CheckBox1->setChecked(shown.showOnes);
    CheckBox1->setGeometry(152, 128, 320, 26);

    BitBtn1 = new BitBtn(QStringLiteral("&OK"), QStringLiteral("ok"), this);
    BitBtn2 = new BitBtn(QStringLiteral("&Abbrechen"), QStringLiteral("cancel"), this);
    BitBtn1->setGeometry(168, 272, 97, 41);
    BitBtn2->setGeometry(360, 272, 113, 41);
    SetDefaultButton(BitBtn1);

    setTabOrder(BitBtn1, SpinEdit1);
    setTabOrder(SpinEdit1, CheckBox1);
    setTabOrder(CheckBox1, BitBtn2);

    // The key arrives by reference, so SpinEdit1KeyPress can replace it.
    SetKeyPressHandler(SpinEdit1, [this](char32_t& key) { SpinEdit1KeyPress(key); });
    connect(BitBtn1, &QPushButton::clicked, this, Guarded([this] { BitBtn1Click(); }));
    connect(BitBtn2, &QPushButton::clicked, this, Guarded([this] { BitBtn2Click(); }));
    SetOnOpeningPaint([this] { FormPaint(); });
}

void TForm3::BitBtn1Click() {
    // Enter confirms the field without leaving it, so a pasted digit below 4 has not been
    // brought within range yet; the table build takes only 4 … 9.
    SpinEdit1->SetValue(SpinEdit1->Value());
    const TableOptions chosen{SpinEdit1->Value(), CheckBox1->isChecked()};
    // Compared with the settings the dialog was opened with, so choosing the same values again
    // hands back nothing.
    if (chosen != stored_)
        changed_ = chosen;
    stored_ = chosen;
    done(kOkResult);
}

void TForm3::BitBtn2Click() {
    RestoreControls();
    Application::Instance().ProcessMessages();
    done(kCancelResult);
}

void TForm3::RestoreControls() {
    SpinEdit1->SetValue(stored_.decimals);
    CheckBox1->setChecked(stored_.showOnes);
}

void TForm3::reject() {
    // The controls show the stored settings at the next opening, however this one ended.
    RestoreControls();
    QDialog::reject();
}

void TForm3::SpinEdit1KeyPress(char32_t& key) {
    // Example: typing 2 enters 4, so no digit below the minimum can be typed; backspace becomes
    // key 0.
    if (key >= U'0' && key <= U'3')
        key = U'4';
    else if (key == kBackspaceCharacter)
        key = 0;
}

void TForm3::FormPaint() {
    BitBtn1->setFocus();
}

std::optional<TableOptions> ShowOptions(Form& owner, TForm3& dialog, const TableOptions& current) {
    dialog.stored_ = current;
    // Without this reset, an opening closed with "&Abbrechen" would hand back the change noted at
    // an earlier "&OK".
    dialog.changed_.reset();
    owner.ShowModal(dialog);
    return dialog.changed_;
}

} // namespace stochalon
