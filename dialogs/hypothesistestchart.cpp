// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/hypothesistestchart.h"

#include "core/numbertext.h"
#include "dialogs/chartlook.h"
#include "platform/uifont.h"

#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

const QColor kCurveColor = chartcolour::kBlue;
const QColor kFirstKindColor = chartcolour::kVermillion;
const QColor kSecondKindColor = chartcolour::kOrange;

// Gives the full general text of a number with the program's decimal separator; the title and the
// legend name p₀ and p₁ with it.
QString Text(Extended x, char decimalSeparator) {
    return QString::fromStdString(GeneralText(x, decimalSeparator));
}

// An error probability as the legend names it, to four digits so that the legend fits the
// chart's width; the results beside the chart give all of them.
QString Short(Extended x, const QLocale& locale) {
    // A positive Extended value too small for a double becomes 0 here. It is shown as "≈ 0" rather
    // than "0", because this error is not zero. Otherwise 'g' with 4 digits turns, for example,
    // 0.0432109 into 0.04321.
    const auto value = static_cast<double>(x);
    return value == 0 && x > 0 ? QStringLiteral("≈ 0") : locale.toString(value, 'g', 4);
}

// Each axis gets the form font for its title and the smaller font for its labels. It is added to
// the chart on `side` before any series attaches to it.
QValueAxis* Axis(QChart* chart, Qt::Alignment side) {
    auto* axis = new QValueAxis;
    axis->setTitleFont(UiFont(kFormFontPixels));
    axis->setLabelsFont(UiFont(kSmallFontPixels));
    chart->addAxis(axis, side);
    return axis;
}

// The series goes into the chart before its axes are attached, since attachAxis works only for a
// series the chart holds.
template <typename Series> Series* AddSeries(QChart* chart, QValueAxis* x, QValueAxis* y) {
    auto* series = new Series;
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
    return series;
}

QScatterSeries* Point(QChart* chart, QValueAxis* x, QValueAxis* y, const QColor& colour) {
    auto* point = AddSeries<QScatterSeries>(chart, x, y);
    point->setColor(colour);
    DrawInInk(point);
    point->setMarkerSize(11);
    return point;
}

// The labels of an axis over `axis`'s range with as many decimals as its ticks need.
void FitLabels(QValueAxis* axis) {
    // applyNiceNumbers first moves the range ends and the tick count to round values. Dividing by
    // the tick count less one gives the step between ticks, and max(1, …) keeps that divisor
    // positive when there is a single tick.
    axis->applyNiceNumbers();
    const double step = (axis->max() - axis->min()) / std::max(1, axis->tickCount() - 1);
    // The decimals are ceil(−log10 step), at least 1. Example: range 0.3 … 0.5 with 5 ticks gives
    // step 0.05 and −log10 of 1.30, so 2 decimals. A step of 0.1 gives exactly 1, and the 1e-9
    // keeps a rounding error from making it 2.
    const int decimals = std::max(1, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
    axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

} // namespace

HypothesisTestChart::HypothesisTestChart(QWidget* parent) : PlottedChart(new QChart, parent) {
    SetUpChartView(this);
    QChart* chart = this->chart();

    pAxis = Axis(chart, Qt::AlignBottom);
    pAxis->setTitleText(QStringLiteral("p"));
    probabilityAxis = Axis(chart, Qt::AlignLeft);
    SetProbabilityRange(probabilityAxis, 0.1);

    curveLine = AddSeries<QLineSeries>(chart, pAxis, probabilityAxis);
    curveLine->setPen(QPen(kCurveColor, 2));
    p0Line = AddSeries<QLineSeries>(chart, pAxis, probabilityAxis);
    p0Line->setPen(QPen(palette().color(QPalette::Text), 1.2, Qt::DashLine));
    DrawInInk(p0Line);
    p1Line = AddSeries<QLineSeries>(chart, pAxis, probabilityAxis);
    p1Line->setPen(QPen(chartcolour::kGrey, 1.2, Qt::DashDotLine));
    firstKindPoint = Point(chart, pAxis, probabilityAxis, kFirstKindColor);
    secondKindPoint = Point(chart, pAxis, probabilityAxis, kSecondKindColor);
}

void HypothesisTestChart::Show(const Content& content, char decimalSeparator) {
    const QLocale locale = ChartLocale(decimalSeparator);
    chart()->setLocale(locale);
    // FileName reads this to name the saved file after the curve shown now.
    shown_ = content.kind;
    const bool power = content.kind == Curve::Power;
    const QString p0 = Text(content.p0, decimalSeparator);
    chart()->setTitle(
        QStringLiteral("%1 für n = %2, p₀ = %3<br>Ablehnungsbereich: %4")
            .arg(power ? QStringLiteral("Gütefunktion") : QStringLiteral("Operationscharakteristik"))
            .arg(content.test.n)
            .arg(p0, QString::fromStdString(RejectionSetText(content.test))));
    // What the chart shows, for a screen reader: the title says it.
    setAccessibleDescription(chart()->title().replace(QStringLiteral("<br>"), QStringLiteral("; ")));
    probabilityAxis->setTitleText(power ? QStringLiteral("1 − β(p)") : QStringLiteral("β(p)"));

    // The curve's height at p; the points mark where the curve passes p₀ and p₁.
    const auto height = [power](const TestErrors& errors) {
        return static_cast<double>(power ? errors.power : errors.beta);
    };
    QList<QPointF> points;
    points.reserve(static_cast<qsizetype>(content.curve.size()));
    for (const CurvePoint& point : content.curve)
        points.append({static_cast<double>(point.p), height(point.errors)});
    // replace swaps the whole point list at once, so no stale points from an earlier test remain.
    curveLine->replace(points);
    curveLine->setName(power ? QStringLiteral("1 − β(p)") : QStringLiteral("β(p)"));
    SetValues(QStringLiteral("p"), *curveLine);

    // Each of p₀ and p₁ is drawn as a line from height 0 to height 1 at its value of p.
    const auto vertical = [](QLineSeries* line, Extended p) {
        line->replace({QPointF(static_cast<double>(p), 0), QPointF(static_cast<double>(p), 1)});
    };
    vertical(p0Line, content.p0);
    p0Line->setName(QStringLiteral("p₀ = ") + p0);
    // At p₀ the test rejects with the actual error of the first kind and accepts with the
    // rest; at p₁ it accepts with the error of the second kind and rejects with the power.
    const TestErrors atP0 = ErrorsAt(content.test, content.p0);
    firstKindPoint->replace({QPointF(static_cast<double>(content.p0), height(atP0))});
    firstKindPoint->setName((power ? QStringLiteral("1 − β(p₀) = Fehler 1. Art = ")
                                   : QStringLiteral("β(p₀) = 1 − Fehler 1. Art = ")) +
                            Short(power ? atP0.power : atP0.beta, locale));

    // The p₁ line and its point appear only when both p₁ and the errors at p₁ are given. Otherwise
    // they are hidden and keep their old points.
    const bool withP1 = content.p1 && content.atP1;
    p1Line->setVisible(withP1);
    secondKindPoint->setVisible(withP1);
    if (withP1) {
        vertical(p1Line, *content.p1);
        p1Line->setName(QStringLiteral("p₁ = ") + Text(*content.p1, decimalSeparator));
        secondKindPoint->replace({QPointF(static_cast<double>(*content.p1), height(*content.atP1))});
        secondKindPoint->setName(
            (power ? QStringLiteral("1 − β(p₁) = Güte = ") : QStringLiteral("β(p₁) = Fehler 2. Art = ")) +
            Short(power ? content.atP1->power : content.atP1->beta, locale));
    }

    // Without aroundP0 a default-constructed span sets the p axis.
    const ProbabilitySpan span = content.aroundP0 ? SteepPart(content.test, content.p0) : ProbabilitySpan{};
    pAxis->setRange(static_cast<double>(span.low), static_cast<double>(span.high));
    FitLabels(pAxis);
    // Nice numbers may carry an end past 0 or 1. This clamp keeps the p axis inside the
    // probabilities while keeping the decimals FitLabels chose.
    pAxis->setRange(std::max(0.0, pAxis->min()), std::min(1.0, pAxis->max()));
    // These show again what ShowUnusable hid. The p₁ line and point were already decided above.
    curveLine->setVisible(true);
    p0Line->setVisible(true);
    firstKindPoint->setVisible(true);
    chart()->legend()->setVisible(true);
}

QString HypothesisTestChart::FileName() const {
    return shown_ == Curve::Power ? QStringLiteral("guetefunktion.png")
                                  : QStringLiteral("operationscharakteristik.png");
}

// Every series is hidden, not removed, so the next Show can reuse all of them.
void HypothesisTestChart::ShowUnusable() {
    chart()->setTitle(QStringLiteral("–"));
    setAccessibleDescription(QStringLiteral("kein Diagramm"));
    SetValues({});
    for (QAbstractSeries* series : chart()->series())
        series->setVisible(false);
    chart()->legend()->setVisible(false);
}

} // namespace stochalon
