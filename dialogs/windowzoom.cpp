// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/windowzoom.h"

#include "dialogs/chartlook.h"
#include "platform/zoom.h"

#include <QChartView>
#include <QWidget>

namespace stochalon {

void FollowProgramZoom(QWidget* window) {
    // Each zoom change looks up the window's charts anew, so charts created later are scaled too.
    // The charts are scaled before the rest of the window's widgets.
    FollowZoom(window, [window](int percent) {
        for (QChartView* chart : window->findChildren<QChartView*>())
            ScaleChart(chart, percent);
        ScaleWidgets(window, percent);
    });
}

} // namespace stochalon
