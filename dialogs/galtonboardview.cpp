// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/galtonboardview.h"

#include "core/binomialrange.h"
#include "dialogs/chartlook.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace stochalon {

GaltonBoardView::GaltonBoardView(QWidget* parent) : QWidget(parent) {
    setMinimumSize(420, 300);
    setAccessibleName(QStringLiteral("Galtonbrett"));
}

void GaltonBoardView::Show(const GaltonBoard* board, double p, double phase) {
    board_ = board;
    p_ = p;
    phase_ = phase;
    update();
}

void GaltonBoardView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    if (!board_)
        return;
    const int rows = static_cast<int>(board_->Rows());
    // The pins take the upper half, the bins the lower; one column per bin.
    const double columnWidth = width() / (rows + 2.0);
    const double pinsHeight = height() * 0.5;
    const double rowHeight = pinsHeight / (rows + 1.0);
    const double centre = width() / 2.0;
    const double radius = std::clamp(std::min(columnWidth, rowHeight) * 0.22, 1.5, 6.0);
    // Row r, place x (− r/2 … r/2 from the middle) to the widget's pixels.
    const auto at = [&](double row, double x) {
        return QPointF(centre + x * columnWidth, (row + 1) * rowHeight);
    };

    painter.setPen(Qt::NoPen);
    // The pins in the palette's text colour, so that they show on a dark desktop too.
    painter.setBrush(palette().color(QPalette::WindowText));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c <= r; ++c)
            painter.drawEllipse(at(r, c - r / 2.0), radius * 0.7, radius * 0.7);

    painter.setBrush(chartcolour::kOrange);
    for (const FallingBall& ball : board_->Falling()) {
        const double row = ball.row + phase_;
        const double right = (ball.path >> ball.row) & 1u ? 0.5 : -0.5;
        const double x = ball.Column() - ball.row / 2.0 + phase_ * right;
        painter.drawEllipse(at(row - 0.5, x), radius, radius);
    }

    // The bins: bars up to their counts, the expected counts as a line over them, both scaled
    // to the larger of the two.
    const double binsTop = pinsHeight + rowHeight;
    const double binsHeight = height() - binsTop - 4;
    const auto& bins = board_->Bins();
    const std::vector<Bar> expected = BinomialBars(board_->Rows(), p_, {0, board_->Rows()});
    const double landed = static_cast<double>(board_->Landed());
    double top = 1;
    for (std::size_t j = 0; j < bins.size(); ++j)
        top = std::max(
            {top, static_cast<double>(bins[j]), landed * static_cast<double>(expected[j].probability)});
    painter.setBrush(chartcolour::kSkyBlue);
    painter.setPen(QPen(chartcolour::kBlue, 1));
    for (std::size_t j = 0; j < bins.size(); ++j) {
        const double h = binsHeight * static_cast<double>(bins[j]) / top;
        const double x = centre + (static_cast<double>(j) - rows / 2.0 - 0.45) * columnWidth;
        painter.drawRect(QRectF(x, binsTop + binsHeight - h, columnWidth * 0.9, h));
    }
    QPainterPath curve;
    for (std::size_t j = 0; j < expected.size(); ++j) {
        const QPointF point(centre + (static_cast<double>(j) - rows / 2.0) * columnWidth,
                            binsTop + binsHeight *
                                          (1 - landed * static_cast<double>(expected[j].probability) / top));
        if (j == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(chartcolour::kVermillion, 2));
    painter.drawPath(curve);
}

} // namespace stochalon
