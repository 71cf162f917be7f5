#pragma once

// The program's fonts. The windows were laid out for a small sans-serif screen font;
// Liberation Sans has the metrics of the usual Windows sans-serif and is on every Debian
// desktop, with DejaVu Sans behind it.

#include <QFont>

namespace stochalon {

// Sizes in pixels, so that the fixed layouts look the same at every screen resolution.
inline constexpr int kFormFontPixels = 12;  // labels and fields
inline constexpr int kSmallFontPixels = 11; // the grid, the status bar
inline constexpr int kTinyFontPixels = 9;   // raised exponents and the entries of a coefficient

QFont UiFont(int pixelSize);
// The serif face of some dialog texts; Liberation Serif has the metrics of the usual
// Windows serif.
QFont SerifFont(int pixelSize);

} // namespace stochalon
