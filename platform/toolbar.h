// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A tool bar whose items stand side by side at fixed widths, each as high as the bar's item
// height, between a line along its top and one along its bottom edge.

#include <QWidget>

namespace stochalon {

class ToolBar : public QWidget {
    Q_OBJECT

  public:
    explicit ToolBar(int itemHeight, QWidget* parent = nullptr);

    // Places `item` right of the items so far, `width` pixels wide; returns it.
    template <typename Item> Item* Add(Item* item, int width) {
        Place(item, width);
        return item;
    }
    // An empty separator `width` pixels wide.
    QWidget* AddGap(int width);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Place(QWidget* item, int width);

    int itemHeight_;
    int nextX_ = 0;
};

} // namespace stochalon
