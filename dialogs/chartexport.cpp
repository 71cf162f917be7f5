// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartexport.h"

#include "dialogs/chartlook.h"
#include "platform/messageboxes.h"
#include "platform/safefile.h"
#include "platform/savedialog.h"

#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>
#include <QTextDocumentFragment>

#include <algorithm>

namespace stochalon {

namespace {

// A chart that leaves the program is drawn for paper, black on white, whatever the desktop's
// colours; on screen it goes back to them.
class PaperColours {
  public:
    explicit PaperColours(QChartView* view) : view_(view) { ColourChart(view, PaperPalette()); }
    ~PaperColours() { ColourChart(view_, view_->palette()); }
    PaperColours(const PaperColours&) = delete;
    PaperColours& operator=(const PaperColours&) = delete;

  private:
    QChartView* view_;
};

} // namespace

QImage ChartImage(QChartView* view) {
    const PaperColours paper(view);
    const qreal scale = std::max(kChartImageScale, view->devicePixelRatioF());
    QImage image(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(PaperPalette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The target in the image's own units, which its pixel ratio scales; by default the view
    // would fill the image's pixels and be scaled twice.
    view->render(&painter, QRectF(QPointF(0, 0), view->size()));
    painter.end();
    return image;
}

std::optional<QString> SaveChart(QChartView* view, const QString& fileName) {
    const bool svg = fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
    return SaveSafely(fileName, [&](QIODevice& device) {
        if (!svg)
            return ChartImage(view).save(&device, "PNG");
        QSvgGenerator generator;
        generator.setOutputDevice(&device);
        generator.setSize(view->size());
        generator.setViewBox(view->rect());
        // The chart's title is rich text ("<br>" between its lines); the file's is plain.
        generator.setTitle(
            QTextDocumentFragment::fromHtml(view->chart()->title()).toPlainText().simplified());
        const PaperColours paper(view);
        QPainter painter(&generator);
        view->render(&painter);
        return painter.end();
    });
}

void AskAndSaveChart(QChartView* view, const QString& fileName) {
    const QString chosen = AskSaveFileName(view, QStringLiteral("Diagramm speichern"), fileName,
                                           QStringLiteral("PNG-Bild (*.png);;SVG-Grafik (*.svg)"));
    if (chosen.isEmpty())
        return;
    if (const std::optional<QString> failure = SaveChart(view, chosen))
        ErrorBox(*failure);
}

void CopyChart(QChartView* view) {
    QGuiApplication::clipboard()->setImage(ChartImage(view));
}

} // namespace stochalon
