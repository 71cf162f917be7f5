// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartlook.h"

#include "platform/uifont.h"

#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QValueAxis>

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

void SetChartDimmed(QChartView* view, bool dimmed) {
    view->chart()->setBackgroundBrush(dimmed ? view->palette().brush(QPalette::Disabled, QPalette::Window)
                                             : QBrush(Qt::white));
}

QAreaSeries* AddFilledArea(QChart* chart, const QString& name, const QColor& colour) {
    auto* area = new QAreaSeries(new QLineSeries(chart));
    area->setName(name);
    area->setColor(colour);
    area->setBorderColor(colour.darker(130));
    chart->addSeries(area);
    return area;
}

ChartAxes AddValueAxes(QChart* chart) {
    const ChartAxes axes{new QValueAxis, new QValueAxis};
    chart->addAxis(axes.x, Qt::AlignBottom);
    chart->addAxis(axes.y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(axes.x);
        series->attachAxis(axes.y);
    }
    return axes;
}

QLocale ChartLocale(char decimalSeparator) {
    QLocale locale = decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace stochalon
