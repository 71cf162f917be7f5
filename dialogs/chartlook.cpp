// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartlook.h"

#include "platform/uifont.h"

#include <QChart>
#include <QChartView>
#include <QLegend>
#include <QPainter>

namespace stochalon {

void SetUpChartView(QChartView* view) {
    view->setRenderHint(QPainter::Antialiasing);
    QChart* chart = view->chart();
    chart->setLocalizeNumbers(true);
    chart->setTitleFont(UiFont(kFormFontPixels + 1));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(UiFont(kSmallFontPixels));
    chart->setMargins(QMargins(4, 4, 4, 4));
}

QLocale ChartLocale(char decimalSeparator) {
    QLocale locale = decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace stochalon
