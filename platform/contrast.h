// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Colours of our own that stay readable on whatever palette the desktop gives, light, dark
// or of high contrast: a colour the program chooses (a red note, a greyed result, the
// grid's lines) is moved toward the palette's text colour until it stands out from the
// background as far as text or a line must. Measured as the contrast ratio of the web's
// accessibility guidelines, from 1 (the same) to 21 (black on white).

#include <QColor>

namespace stochalon {

// What text must reach against its background, and lines and marks.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kLineContrast = 3.0;

double ContrastRatio(const QColor& first, const QColor& second);

// `colour` moved toward `ink` just as far as it takes to reach `least` against `background`:
// `colour` itself where it does already, `ink` at the most.
QColor Readable(const QColor& colour, const QColor& background, const QColor& ink, double least);

} // namespace stochalon
