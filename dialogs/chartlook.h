// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The one look of the program's charts, and their numbers written as the user writes them.
// On screen a chart takes the desktop's colours, dark ones too; saved or copied it is drawn
// for paper, black on white (dialogs/chartexport). Its own colours are those of Okabe and
// Ito, which readers who confuse red and green tell apart, and its marked regions are
// hatched as well, so that they read in greyscale print.

#include <QBrush>
#include <QColor>
#include <QList>
#include <QLocale>
#include <QPointF>

class QAbstractSeries;
class QAreaSeries;
class QChart;
class QChartView;
class QPalette;
class QString;
class QValueAxis;

namespace stochalon {

namespace chartcolour {
inline const QColor kBlue{0x00, 0x72, 0xb2};
inline const QColor kVermillion{0xd5, 0x5e, 0x00};
inline const QColor kOrange{0xe6, 0x9f, 0x00};
inline const QColor kBluishGreen{0x00, 0x9e, 0x73};
inline const QColor kReddishPurple{0xcc, 0x79, 0xa7};
inline const QColor kSkyBlue{0x56, 0xb4, 0xe9};
// What is drawn but not marked.
inline const QColor kGrey{0x99, 0x99, 0x99};
} // namespace chartcolour

// `fill` with the lines of `hatch` (Qt::FDiagPattern, Qt::BDiagPattern, Qt::DiagCrossPattern)
// over it, dark on a light fill and light on a dark one.
QBrush HatchedBrush(const QColor& fill, Qt::BrushStyle hatch);

// A series drawn in the text colour, as a mean or a hypothesis' p is: black on paper, light
// on a dark desktop. Its colour is set by ColourChart.
void DrawInInk(QAbstractSeries* series);

// Colours the chart's background, texts, axes and ink series from `palette`: the view's on
// screen, PaperPalette() for a picture that leaves the program.
void ColourChart(QChartView* view, const QPalette& palette);
QPalette PaperPalette();

// Gives `view` the look of every chart of the window: smooth lines, the program's fonts, the
// legend below, narrow margins, numbers written by the chart's locale, the desktop's colours.
void SetUpChartView(QChartView* view);

// Gives a probability axis the range 0 … 1 with ticks every `tickInterval`, and a little room
// beyond either end, so that a point marked at 0 or 1 shows whole.
void SetProbabilityRange(QValueAxis* axis, double tickInterval);

// A step of whole numbers, 1, 2 or 5 times a power of ten, that gives about ten labels over
// `span`: the ticks of an axis of k.
double TickStep(double span);

// Dims the chart's background, as a chart without usable inputs shows, or lights it again.
void SetChartDimmed(QChartView* view, bool dimmed);

// Scales the chart's texts and lines to `percent` of their design, as the program's zoom
// asks (platform/zoom); the view's least size scales with the other widgets of its window.
void ScaleChart(QChartView* view, int percent);

// Adds to `chart` an area below a line, filled with `fill` and outlined in `border`: the
// bars of a distribution as their outline draws them.
QAreaSeries* AddFilledArea(QChart* chart, const QString& name, const QBrush& fill, const QColor& border);

// Up to this many bars an area's outline goes round each bar. Beyond, bars are thinner than
// about three pixels on a chart of the usual width and show nothing more, while filling and
// outlining the hundreds of narrow bars took the most of a keystroke's time: the outline
// then runs through the bars' tops and drops to the axis only at gaps wide enough to see.
inline constexpr qsizetype kMostOutlinedBars = 150;

// Puts `points` into an area of AddFilledArea. An area without points still draws its border
// down the plot's left edge: it is made transparent then, rather than hidden, so that its
// entry in the legend stays put while a typed value passes through an unusable text.
void SetAreaPoints(QAreaSeries* area, const QList<QPointF>& points);

// The outline, for an area of AddFilledArea, of bars 2 · halfWidth wide at the x of `tops`
// (sorted by x) as high as their y.
QList<QPointF> BarsOutline(const QList<QPointF>& tops, double halfWidth);

// Adds an x axis below and a y axis on the left to `chart` and attaches every series it has.
struct ChartAxes {
    QValueAxis* x;
    QValueAxis* y;
};
ChartAxes AddValueAxes(QChart* chart);

// The locale of a chart's numbers: the user's decimal separator and no grouping ("15000",
// not "15.000").
QLocale ChartLocale(char decimalSeparator);

} // namespace stochalon
