// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The message boxes and the input box with their German captions and buttons.

#include <QMessageBox>
#include <QString>

#include <optional>

namespace stochalon {

enum class BoxButtons {
    Ok,    // "OK"
    YesNo, // "&Ja" and "&Nein"
};

// Shows a modal message box over the active window. A carriage return in `text` starts a
// new line. Returns true when the box was closed with "OK" or "&Ja"; "&Nein" and every
// other way of dismissing it give false.
bool ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text, BoxButtons buttons);

// Type error: caption "Fehler", one button "OK".
void ErrorBox(const QString& text);
// Type information: caption "Information", one button "OK".
void InformationBox(const QString& text);
// Type confirmation: caption "Bestätigung", buttons "&Ja" and "&Nein"; true for "&Ja".
bool ConfirmationBox(const QString& text);

// Hands activation back to `owner` after a modal dialog of Qt's own (file, print preview)
// has closed, as every box does, so that the owner's keys work at once also where no
// window manager does it, and a box that follows belongs to the owner.
void ReturnActivationAfterDialog(QWidget* owner);

// The input box: caption, prompt, an edit field holding `text`, "OK" and "Abbrechen".
// Returns the edited text after "OK", nothing after "Abbrechen" or closing the box.
std::optional<QString> InputBox(const QString& caption, const QString& prompt, const QString& text);

} // namespace stochalon
