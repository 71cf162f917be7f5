// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/toolbar.h"

#include <QPainter>

namespace stochalon {

namespace {
// Height of the lines along the top and bottom edges; items are placed between them.
constexpr int kEdgeLine = 1;
}

ToolBar::ToolBar(int itemHeight, QWidget* parent) : QWidget(parent), itemHeight_(itemHeight) {
    setFixedHeight(itemHeight + 2 * kEdgeLine);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
}

// A plain empty child widget that only takes up room.
QWidget* ToolBar::AddGap(int width) {
    return Add(new QWidget(this), width);
}

void ToolBar::Place(QWidget* item, int width) {
    item->setParent(this);
    // Items get fixed positions, not a layout, so resizing the bar does not move them, and nextX_
    // only grows.
    item->setGeometry(nextX_, kEdgeLine, width, itemHeight_);
    nextX_ += width;
}

void ToolBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The lines use the Dark colour over the Button background the bar fills itself.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}

} // namespace stochalon
