// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "tests/gui/chartpixels.h"

#include <QAreaSeries>
#include <QChartView>
#include <QImage>

#include <cstdlib>

namespace stochalon::test {

int AreaBorderPixels(QChartView& view, const QAreaSeries& area) {
    // Near: a colour within this sum of differences of red, green and blue, so that the
    // smoothed edges of a line count too.
    constexpr int kNear = 40;
    // An empty area's border stood just left of the plot, on the y axis.
    constexpr int kLeftOfPlot = 2;
    const QImage drawn = view.grab().toImage();
    const QRect plot = view.mapFromScene(view.chart()->plotArea()).boundingRect();
    const QColor border = area.borderColor();
    int count = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
        for (int x = plot.left() - kLeftOfPlot; x <= plot.right(); ++x) {
            const QColor pixel = drawn.pixelColor(x, y);
            count += std::abs(pixel.red() - border.red()) + std::abs(pixel.green() - border.green()) +
                         std::abs(pixel.blue() - border.blue()) <
                     kNear;
        }
    }
    return count;
}

} // namespace stochalon::test
