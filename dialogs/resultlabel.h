// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The result labels of the single-value dialogs (binomial, hypergeometric, normal, Poisson):
// emptied at the start of every computation and when the dialog is closed, greyed from the
// first change of an input until the next result, so that no result stands beside inputs
// it was not computed from as if it belonged to them; their text can be copied.

#include <QString>

#include <vector>

class QLabel;
class QLineEdit;

namespace stochalon {

// A label of the dialog that shows a result: its text can be selected with the mouse,
// extended with the keyboard and copied with Strg+C. Tab passes it by, as before. A screen
// reader reads it as `meaning` and its value (platform/resultname).
void MakeResultLabel(QLabel* label, const QString& meaning);

// Empties a result label.
void ClearResult(QLabel* label);

// Shows a result computed from the inputs as they are now.
void ShowCurrentResult(QLabel* label, const QString& text);

// Greys `results`, their texts kept, at every change of a field's text, until
// ShowCurrentResult or ClearResult writes them again.
void GreyWhenEdited(const std::vector<QLineEdit*>& fields, const std::vector<QLabel*>& results);

} // namespace stochalon
