#include "binomialchart.h"

#include "numbertext.h"
#include "uifont.h"

#include <QAreaSeries>
#include <QChart>
#include <QFile>
#include <QGraphicsLayout>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QPainter>
#include <QSvgGenerator>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace stochalon {

const QColor BinomialChart::kOtherColor{0x9a, 0xa8, 0xba};
const QColor BinomialChart::kIntervalColor{0x1f, 0x6f, 0xc4};
const QColor BinomialChart::kRejectionColor{0xd6, 0x27, 0x28};
const QColor BinomialChart::kBothColor{0x8e, 0x44, 0xad};

namespace {

// Up to this many bars stand apart; more bars touch, so that a thousand of them on a few
// hundred pixels still read as one shape instead of a moiré.
constexpr std::size_t kSeparateBarsUpTo = 80;

bool Contains(const BarRange& range, std::uint32_t k) {
    return range.first <= k && k <= range.last;
}

// The outline of a row of bars, along the axis from one to the next.
void AppendBar(QList<QPointF>& outline, std::uint32_t k, Extended probability, double halfWidth) {
    const double x = k;
    const auto y = static_cast<double>(probability);
    outline << QPointF(x - halfWidth, 0) << QPointF(x - halfWidth, y) << QPointF(x + halfWidth, y)
            << QPointF(x + halfWidth, 0);
}

// A step of 1, 2 or 5 times a power of ten that gives about ten labels over `span`.
double TickStep(double span) {
    const double raw = std::max(1.0, span / 10);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * power >= raw)
            return factor * power;
    return 10 * power;
}

// The axes write numbers with the user's decimal separator and without grouping
// ("15000", not "15.000").
QLocale NumberLocale(char decimalSeparator) {
    QLocale locale = decimalSeparator == ',' ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

QValueAxis* Axis(const QString& title, const char* format) {
    auto* axis = new QValueAxis;
    axis->setTitleText(title);
    axis->setLabelFormat(QString::fromLatin1(format));
    axis->setTitleFont(UiFont(kFormFontPixels));
    axis->setLabelsFont(UiFont(kSmallFontPixels));
    return axis;
}

} // namespace

BinomialChart::BinomialChart(QWidget* parent) : QChartView(parent) {
    setRenderHint(QPainter::Antialiasing);
    QChart* chart = new QChart;
    setChart(chart);
    chart->setLocalizeNumbers(true);
    chart->setTitleFont(UiFont(kFormFontPixels + 1));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->legend()->setFont(UiFont(kSmallFontPixels));
    chart->setMargins(QMargins(4, 4, 4, 4));

    kAxis = Axis(QStringLiteral("k (Anzahl der Treffer)"), "%.0f");
    kAxis->setTickType(QValueAxis::TicksDynamic);
    kAxis->setTickAnchor(0);
    probabilityAxis = Axis(QStringLiteral("P(X = k)"), "%.3g");
    cumulativeAxis = Axis(QStringLiteral("F(k) = P(X ≤ k)"), "%.1f");
    cumulativeAxis->setRange(0, 1);
    cumulativeAxis->setTickCount(6);
    chart->addAxis(kAxis, Qt::AlignBottom);
    chart->addAxis(probabilityAxis, Qt::AlignLeft);
    chart->addAxis(cumulativeAxis, Qt::AlignRight);

    otherBars = AddBars(QStringLiteral("P(X = k)"), kOtherColor);
    intervalBars = AddBars(QStringLiteral("a ≤ k ≤ b"), kIntervalColor);
    rejectionBars = AddBars(QStringLiteral("Ablehnungsbereich"), kRejectionColor);
    bothBars = AddBars(QStringLiteral("a ≤ k ≤ b im Ablehnungsbereich"), kBothColor);

    meanLine = new QLineSeries;
    meanLine->setName(QStringLiteral("μ = n·p"));
    chart->addSeries(meanLine);
    meanLine->attachAxis(kAxis);
    meanLine->attachAxis(probabilityAxis);
    meanLine->setPen(QPen(Qt::black, 1.5, Qt::DashLine));

    cumulativeLine = new QLineSeries;
    cumulativeLine->setName(QStringLiteral("F(k)"));
    chart->addSeries(cumulativeLine);
    cumulativeLine->attachAxis(kAxis);
    cumulativeLine->attachAxis(cumulativeAxis);
    cumulativeLine->setPen(QPen(QColor(0x2e, 0x8b, 0x57), 1.5));
    SetCumulativeVisible(false);
}

QAreaSeries* BinomialChart::AddBars(const QString& name, const QColor& color) {
    auto* series = new QAreaSeries(new QLineSeries(this));
    series->setName(name);
    series->setColor(color);
    series->setBorderColor(color);
    series->setPen(Qt::NoPen);
    chart()->addSeries(series);
    series->attachAxis(kAxis);
    series->attachAxis(probabilityAxis);
    return series;
}

void BinomialChart::Show(std::uint32_t n, Extended p, const std::vector<Bar>& bars, const ChartMarks& marks,
                         char decimalSeparator) {
    chart()->setLocale(NumberLocale(decimalSeparator));
    chart()->setTitle(QStringLiteral("Binomialverteilung mit n = %1 und p = %2")
                          .arg(n)
                          .arg(QString::fromStdString(GeneralText(p, decimalSeparator))));

    const double halfWidth = bars.size() <= kSeparateBarsUpTo ? 0.4 : 0.5;
    QList<QPointF> other, interval, rejection, both, cumulative;
    Extended highest = 0;
    for (const Bar& bar : bars) {
        const bool inInterval = marks.interval && Contains(*marks.interval, bar.k);
        const bool inRejection = std::any_of(marks.rejection.begin(), marks.rejection.end(),
                                             [&](const BarRange& side) { return Contains(side, bar.k); });
        QList<QPointF>& outline = inInterval ? (inRejection ? both : interval) : (inRejection ? rejection : other);
        AppendBar(outline, bar.k, bar.probability, halfWidth);
        highest = std::max(highest, bar.probability);
        const auto f = static_cast<double>(bar.cumulative);
        cumulative << QPointF(bar.k - 0.5, f) << QPointF(bar.k + 0.5, f);
    }
    otherBars->upperSeries()->replace(other);
    intervalBars->upperSeries()->replace(interval);
    rejectionBars->upperSeries()->replace(rejection);
    bothBars->upperSeries()->replace(both);
    cumulativeLine->replace(cumulative);

    const double first = bars.empty() ? 0 : bars.front().k;
    const double last = bars.empty() ? n : bars.back().k;
    kAxis->setRange(first - 0.5, last + 0.5);
    kAxis->setTickInterval(TickStep(last - first + 1));
    probabilityAxis->setRange(0, static_cast<double>(highest) * 1.08);
    probabilityAxis->applyNiceNumbers();
    const auto mean = static_cast<double>(marks.mean);
    meanLine->replace({QPointF(mean, 0), QPointF(mean, probabilityAxis->max())});
    ShowLegendOnlyForDrawnBars();
}

void BinomialChart::SetCumulativeVisible(bool visible) {
    cumulativeLine->setVisible(visible);
    cumulativeAxis->setVisible(visible);
}

void BinomialChart::ShowLegendOnlyForDrawnBars() {
    for (QAreaSeries* series : {otherBars, intervalBars, rejectionBars, bothBars})
        for (QLegendMarker* marker : chart()->legend()->markers(series))
            marker->setVisible(series->upperSeries()->count() > 0);
    // The legend lays its markers out anew only when told.
    chart()->legend()->layout()->invalidate();
}

QImage BinomialChart::Image() {
    return grab().toImage();
}

bool BinomialChart::SaveTo(const QString& fileName) {
    if (!fileName.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return Image().save(fileName, "PNG");
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(size());
    svg.setViewBox(rect());
    svg.setTitle(chart()->title());
    QPainter painter(&svg);
    render(&painter);
    painter.end();
    return file.error() == QFileDevice::NoError;
}

} // namespace stochalon
