// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A page of a window on paper: its title, the page as it shows (fields, results and chart,
// as a picture), and below it its working as text, so that the working's tables stay
// tables and its lines break at the paper's width. One renderer serves the printer, the
// print preview and PDF files.

#include <QImage>
#include <QString>

class QPagedPaintDevice;

namespace stochalon {

// Draws onto `device` as many sheets as the working needs; the picture, at its size in
// screen points (drawn at a higher resolution where its pixel ratio says so), is scaled to
// the paper's width where it is wider.
void RenderPagePrint(QPagedPaintDevice& device, const QString& title, const QImage& page,
                     const QString& workingHtml);

} // namespace stochalon
