// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "print/pageprint.h"

#include <QPagedPaintDevice>
#include <QTextDocument>
#include <QUrl>

namespace stochalon {

void RenderPagePrint(QPagedPaintDevice& device, const QString& title, const QImage& page,
                     const QString& workingHtml) {
    QTextDocument document;
    const QUrl picture(QStringLiteral("stochalon:page"));
    document.addResource(QTextDocument::ImageResource, picture, page);
    // The document's width in points: the picture keeps its proportions within it.
    const QRectF area = device.pageLayout().paintRect(QPageLayout::Point);
    document.setPageSize(area.size());
    const qreal width = std::min<qreal>(area.width(), page.deviceIndependentSize().width());
    document.setHtml(
        QStringLiteral("<h3>%1</h3><p><img src=\"%2\" width=\"%3\"></p><h4>Rechenweg</h4>%4")
            .arg(title.toHtmlEscaped(), picture.toString(), QString::number(width), workingHtml));
    document.print(&device);
}

} // namespace stochalon
