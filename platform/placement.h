// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Controls of the fixed dialogs, placed at their pixel positions.

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QRect>

namespace stochalon {

// A label of fixed size at `geometry` that does not grow with its text.
QLabel* PlacedLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A label that takes the size of its text, with its top-left corner at `topLeft`; labels
// of a drawn formula, which overlap and stay see-through.
QLabel* GrowingLabel(QWidget* parent, const QString& text, QPoint topLeft, const QFont& font);

// A label of fixed size whose text breaks into lines at its blanks: a narrow box puts the
// entries of a binomial coefficient one above the other.
QLabel* WrappedLabel(QWidget* parent, const QString& text, const QRect& geometry, const QFont& font,
                     Qt::Alignment alignment = Qt::AlignHCenter | Qt::AlignTop);

// A one-line field at `geometry` that takes at most `maxLength` characters from the user
// (typed or pasted). The program's own texts are not cut: a field that gets "0." put in
// front of its 21 characters shows all 23, so that what is computed is what is shown.
QLineEdit* PlacedField(QWidget* parent, int maxLength, const QRect& geometry, const QFont& font);

} // namespace stochalon
