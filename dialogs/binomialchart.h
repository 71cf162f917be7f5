#pragma once

// The chart of the binomial distribution: a bar of P(X = k) for every visible k, the bars
// of [a, b] and of the rejection region in colours of their own, μ as a dashed line and,
// on request, the distribution function F(k) as a step line on a second axis.

#include "binomialrange.h"

#include <QChartView>
#include <QColor>

#include <optional>
#include <vector>

class QAreaSeries;
class QLineSeries;
class QValueAxis;

namespace stochalon {

// What the chart marks besides the bars.
struct ChartMarks {
    std::optional<BarRange> interval;     // [a, b]
    std::vector<BarRange> rejection;      // up to two sides
    Extended mean = 0;
};

class BinomialChart : public QChartView {
    Q_OBJECT

  public:
    explicit BinomialChart(QWidget* parent = nullptr);

    // Draws the distribution of n and p from its visible bars.
    void Show(std::uint32_t n, Extended p, const std::vector<Bar>& bars, const ChartMarks& marks,
              char decimalSeparator);
    void SetCumulativeVisible(bool visible);

    // The chart as an image, as it is on screen.
    QImage Image();
    // Saves the chart as SVG when the file name ends in ".svg", else as PNG; false when
    // the file could not be written.
    bool SaveTo(const QString& fileName);

    static const QColor kOtherColor;
    static const QColor kIntervalColor;
    static const QColor kRejectionColor;
    static const QColor kBothColor;

    // The bars, one series per colour: outside [a, b] and the rejection region, in [a, b]
    // only, in the rejection region only, in both.
    QAreaSeries* otherBars;
    QAreaSeries* intervalBars;
    QAreaSeries* rejectionBars;
    QAreaSeries* bothBars;
    QLineSeries* meanLine;
    QLineSeries* cumulativeLine;
    QValueAxis* kAxis;
    QValueAxis* probabilityAxis;
    QValueAxis* cumulativeAxis;

  private:
    QAreaSeries* AddBars(const QString& name, const QColor& color);
    void ShowLegendOnlyForDrawnBars();
};

} // namespace stochalon
