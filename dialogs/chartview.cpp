// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartview.h"

#include "platform/messageboxes.h"
#include "platform/safefile.h"
#include "platform/savedialog.h"
#include "platform/uifont.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLegend>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextDocumentFragment>

namespace stochalon {

// Each chart view gets this look once; antialiasing smooths the lines, and setLocalizeNumbers
// makes the axis labels follow the chart's locale, which ChartLocale supplies.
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
    // Only the separator decides the locale: a comma picks the German one, any other character the
    // C locale with its point; with grouping left out, 15000,5 is written "15000,5", not
    // "15.000,5".
    QLocale locale = decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

// The view's pixels as the screen shows them, at its current size; PNG files and the clipboard
// both use this.
QImage ChartImage(QChartView* view) {
    return view->grab().toImage();
}

std::optional<QString> SaveChart(QChartView* view, const QString& fileName) {
    // The extension decides the format, in either case: "Chart.SVG" gives vector output, and any
    // other name is written as PNG.
    const bool svg = fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return SaveSafely(fileName, [&](QIODevice& device) {
        if (!svg)
            return ChartImage(view).save(&device, "PNG");
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(view->size());
        // Size and view box both take the widget's own rectangle, so the rendered coordinates map
        // one to one into the SVG.
        generator.setViewBox(view->rect());
        // The chart's title is rich text ("<br>" between its lines); the file's is plain.
        generator.setTitle(
            QTextDocumentFragment::fromHtml(view->chart()->title()).toPlainText().simplified());
        QPainter painter(&generator);
        view->render(&painter);
        // The painter's end result becomes the lambda's result, telling SaveSafely whether the
        // picture was written.
        return painter.end();
    });
}

void AskAndSaveChart(QChartView* view, const QString& fileName) {
    const QString chosen = AskSaveFileName(view, QStringLiteral("Diagramm speichern"), fileName,
                                           QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    // An empty name means the dialog was cancelled, and nothing is written.
    if (chosen.isEmpty())
        return;
    // SaveChart yields a message only when saving failed.
    if (const std::optional<QString> failure = SaveChart(view, chosen))
        ErrorBox(*failure);
}

void CopyChart(QChartView* view) {
    QGuiApplication::clipboard()->setImage(ChartImage(view));
}

} // namespace stochalon
