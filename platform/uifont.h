// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program's fonts. The program lays out its texts in boxes of fixed pixel sizes, so the
// faces are chosen by their widths: Liberation Sans has narrow digits, so that at 11 pixels
// every table cell shows whole at every number of decimals ("0.0000" takes 34 of the 38-pixel
// column, "0.000000000" 64 of 70), and the labels, fields and the tool bar's formula fit their
// boxes. It is on every Debian desktop, and scripts/setup.sh installs it (fonts-liberation).
// DejaVu Sans stands behind it only so that text still shows where it is missing; its wider
// digits would cut the narrowest cells.

#include <QFont>

namespace stochalon {

// Sizes in pixels, so that the fixed layouts look the same at every screen resolution.
inline constexpr int kFormFontPixels = 12;  // labels and fields
inline constexpr int kSmallFontPixels = 11; // the grid, the status bar
inline constexpr int kTinyFontPixels = 9;   // raised exponents and the entries of a coefficient

QFont UiFont(int pixelSize);
// The serif face of the options dialog's texts; Liberation Serif is narrow enough for them to
// fit their boxes at 16 pixels, and comes with Liberation Sans. DejaVu Serif stands behind it.
QFont SerifFont(int pixelSize);
// The drawn formulas of the dialogs: DejaVu Sans has every sign they use (Φ ∫ √ ∞ π σ μ λ
// ≈ − ½ ²) in one design, so that signs and letters match. Liberation Sans stands behind it.
QFont FormulaFont(int pixelSize);

} // namespace stochalon
