// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A page's chart that lists what it plots, so that a user who cannot see it reads and copies
// its values as a table ("Werte als Tabelle"): each chart notes its values whenever it draws,
// as texts written with the chart's decimal separator, and lists none while it shows nothing.

#include <QChart>
#include <QChartView>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <QXYSeries>

namespace stochalon {

// The column titles and one row of texts per plotted point.
struct PlottedValues {
    QStringList columns;
    QList<QStringList> rows;
};

// A plotted number as a chart's axes write numbers in `locale`, to ten significant digits.
inline QString PlottedNumber(const QLocale& locale, double value) {
    return locale.toString(value, 'g', 10);
}

class PlottedChart : public QChartView {
  public:
    using QChartView::QChartView;

    const PlottedValues& Values() const { return values_; }

  protected:
    void SetValues(PlottedValues values) { values_ = std::move(values); }
    // The points of a curve: its x under `xColumn`, its height under the curve's name.
    void SetValues(const QString& xColumn, const QXYSeries& curve) {
        PlottedValues values{{xColumn, curve.name()}, {}};
        for (const QPointF& point : curve.points())
            values.rows.append({ValueText(point.x()), ValueText(point.y())});
        SetValues(std::move(values));
    }
    QString ValueText(double value) const { return PlottedNumber(chart()->locale(), value); }

  private:
    PlottedValues values_;
};

} // namespace stochalon
