// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module optionen: the options dialog, which sets the table's number of decimals and
// whether cells that read as 1 are shown, and hands them to the main window.

#include "core/tablestate.h"
#include "platform/fixeddialog.h"

#include <optional>

class QCheckBox;
class QLabel;

namespace stochalon {

class BitBtn;
class Form;
class SpinEdit;

class TForm3 : public FixedDialog {
    Q_OBJECT

  public:
    // The controls start with `shown`, the table's settings.
    explicit TForm3(const TableOptions& shown, QWidget* parent = nullptr);

    QLabel* Label1;       // "Anzahl der Nachkommastellen  (4-9)  :"
    SpinEdit* SpinEdit1;  // the decimals of a table cell, 4 … 9
    QCheckBox* CheckBox1; // "Wahrscheinlichkeiten = 1 anzeigen"
    BitBtn* BitBtn1;      // "&OK"
    BitBtn* BitBtn2;      // "&Abbrechen"

    // "&OK": notes a change, stores the settings, closes.
    void BitBtn1Click();
    // "&Abbrechen": sets the controls back to the stored settings and closes.
    void BitBtn2Click();
    // The number field takes no digit below 4 and no backspace.
    void SpinEdit1KeyPress(char32_t& key);
    // The focus goes to "&OK" when an opening brings the dialog on screen; not when it is
    // uncovered later, so that typing goes on where the user put the focus.
    void FormPaint();

    // The close box acts like "&Abbrechen".
    void reject() override;

  private:
    friend std::optional<TableOptions> ShowOptions(Form& owner, TForm3& dialog, const TableOptions& current);

    void RestoreControls();

    // The settings the dialog was opened with; "&OK" stores the chosen ones, "&Abbrechen"
    // sets the controls back to them.
    TableOptions stored_;
    // The settings "&OK" chose when they differ from those the dialog was opened with.
    std::optional<TableOptions> changed_;
};

// The options command's dialog: shown modally over `owner` with the table's settings
// `current`; hands back the settings chosen with "&OK" when they differ from `current`,
// else nothing.
std::optional<TableOptions> ShowOptions(Form& owner, TForm3& dialog, const TableOptions& current);

} // namespace stochalon
