// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Saving and copying what a chart of the binomial window shows, as it is on screen, at
// twice its pixels at least: a worksheet prints the image at 300 dpi, where the screen's
// pixels would show as steps.

#include <QImage>
#include <QString>

#include <optional>

class QChartView;

namespace stochalon {

// How many image pixels a saved or copied chart has per pixel on screen, at the least.
inline constexpr qreal kChartImageScale = 2;

// The chart as an image, drawn as it is on screen at kChartImageScale (or the screen's own
// scale where that is higher); the image's device pixel ratio says which.
QImage ChartImage(QChartView* view);

// Saves the chart as SVG when the file name ends in ".svg", else as PNG, as a whole or not
// at all: the message why it could not be saved, or nothing. The SVG's title is the chart's
// title as plain text, its lines joined by blanks.
std::optional<QString> SaveChart(QChartView* view, const QString& fileName);

// Asks for a file, proposing `fileName`, and saves the chart there; a failure is shown.
void AskAndSaveChart(QChartView* view, const QString& fileName);

// Puts the chart's image on the clipboard.
void CopyChart(QChartView* view);

} // namespace stochalon
