// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/contrast.h"

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

// In whole steps of 8 bits, as the screen shows it, so that the contrast measured is the
// contrast drawn.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue())};
}

} // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first);
    const double b = Luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor Readable(const QColor& colour, const QColor& background, const QColor& ink, double least) {
    // Small steps, so that the colour keeps as much of its hue as the background allows.
    constexpr int kSteps = 40;
    for (int step = 0; step < kSteps; ++step) {
        const QColor mixed = Mix(colour, ink, double(step) / kSteps);
        if (ContrastRatio(mixed, background) >= least)
            return mixed;
    }
    return ink;
}

} // namespace stochalon
