// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Controls and results as a screen reader reads them. A label beside a control or a result
// stands apart for assistive technology, so the control and the result carry its words as
// their accessible names: a field its name and as its description its range, a result what
// it is and its value ("P(X ≤ 41) = 0,0443"). Every function that writes a result renames it.

#include <QString>

class QLabel;
class QWidget;

namespace stochalon {

// Names `control` after the label beside it, without its " =" or ":", and describes it by
// the label that gives its range, if any ("(0 < n <= 16000)"). The windows whose look is
// fixed name their fields so, with nothing changed on screen.
void NameField(QWidget* control, const QLabel* name, const QLabel* range = nullptr);

// What `result` is, as the label beside it says ("P(X ≤ b) =", "Ablehnungsbereich:").
void SetResultMeaning(QLabel* result, const QString& meaning);
// What `result` is where its text says it itself ("P(X ≤ 41) = 0,0443"): the meaning ("E(X)")
// is read only while the result has no value.
void SetResultMeaningInText(QLabel* result, const QString& meaning);

// Names `result` after its meaning and its text as it is now, its lines read as one; a stale
// result as "… kein Ergebnis".
void NameResult(QLabel* result);

} // namespace stochalon
