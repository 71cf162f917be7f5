// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/uifont.h"

#include <QStringList>

namespace stochalon {
namespace {

QFont FontOf(const QStringList& families, int pixelSize) {
    QFont font;
    // The families are tried in order, and the first one installed is used.
    font.setFamilies(families);
    // A pixel size keeps the text the same size whatever the screen's resolution.
    font.setPixelSize(pixelSize);
    return font;
}

} // namespace

QFont UiFont(int pixelSize) {
    return FontOf({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, pixelSize);
}

QFont SerifFont(int pixelSize) {
    return FontOf({QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")}, pixelSize);
}

QFont FormulaFont(int pixelSize) {
    // The same two families as UiFont, with DejaVu Sans tried first.
    return FontOf({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")}, pixelSize);
}

} // namespace stochalon
