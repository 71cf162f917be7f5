// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartlook.h"

#include "platform/uifont.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPainter>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stochalon {

void SetUpChartView(QChartView* view) {
    view->setRenderHint(QPainter::Antialiasing);
    QChart* chart = view->chart();
    chart->setLocalizeNumbers(true);
    chart->setTitleFont(UiFont(kFormFontPixels + 1));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(UiFont(kSmallFontPixels));
    chart->setMargins(QMargins(4, 4, 4, 4));
    // Room for the title, the axes' labels and the legend; a chart below it cuts them.
    view->setMinimumSize(380, 300);
    SetChartDimmed(view, false);
}

void SetProbabilityRange(QValueAxis* axis, double tickInterval) {
    // Half a point's marker at the charts' usual heights.
    constexpr double kMargin = 0.03;
    axis->setRange(-kMargin, 1 + kMargin);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(tickInterval);
    axis->setLabelFormat(QStringLiteral("%.1f"));
}

double TickStep(double span) {
    const double raw = std::max(1.0, span / 10);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

void SetChartDimmed(QChartView* view, bool dimmed) {
    view->chart()->setBackgroundBrush(dimmed ? view->palette().brush(QPalette::Disabled, QPalette::Window)
                                             : QBrush(Qt::white));
}

QLocale ChartLocale(char decimalSeparator) {
    QLocale locale = decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace stochalon
