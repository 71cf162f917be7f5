// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The Galton board drawn: the pins in their triangle, the falling balls between two rows as
// far as the frame's phase has carried them, and the bins below, filled to their counts,
// with the counts the binomial distribution expects drawn over them.

#include "core/galtonboard.h"

#include <QWidget>

namespace stochalon {

class GaltonBoardView : public QWidget {
    Q_OBJECT

  public:
    explicit GaltonBoardView(QWidget* parent = nullptr);

    // Shows `board` (nothing when null) with its balls `phase` (0 … 1) of the way to the next
    // row; `p` gives the expected counts.
    void Show(const GaltonBoard* board, double p, double phase);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const GaltonBoard* board_ = nullptr;
    double p_ = 0.5;
    double phase_ = 0;
};

} // namespace stochalon
