// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module optionen: the options dialog, which sets the table's number of decimals and
// whether cells that read as 1 are shown, and hands the decimals to the main window.

#include "platform/fixeddialog.h"

#include <cstdint>

class QCheckBox;
class QLabel;

namespace stochalon {

class BitBtn;
class Form;
class SpinEdit;

// The decimals handed between the main window and the dialog: the main window puts the
// table's decimals here before it shows the dialog, "&OK" leaves the chosen ones.
extern std::int32_t PendingDecimals;

class TForm3 : public FixedDialog {
    Q_OBJECT

  public:
    explicit TForm3(QWidget* parent = nullptr);

    QLabel* Label1;
    SpinEdit* SpinEdit1;
    QCheckBox* CheckBox1;
    BitBtn* BitBtn1;
    BitBtn* BitBtn2;

    // "&OK": notes a change, stores the settings, closes.
    void BitBtn1Click();
    // "&Abbrechen": sets the controls back to the stored settings and closes.
    void BitBtn2Click();
    // The number field takes no digit below 4 and no backspace.
    void SpinEdit1KeyPress(char32_t& key);
    // The focus goes to "&OK" whenever the dialog comes on screen.
    void FormPaint();

    // The close box acts like "&Abbrechen".
    void reject() override;

  private:
    void RestoreControls();
};

// The dialog's side of the options hand-shake, as the main window's command runs it:
// PendingDecimals := `decimals`, the dialog shown modally over `owner`, and
// PendingDecimals handed back as the dialog left it.
std::int32_t ShowOptions(Form& owner, TForm3& dialog, std::int32_t decimals);

} // namespace stochalon
