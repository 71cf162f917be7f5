// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The chart of the test page: the operating characteristic β(p) or the power 1 − β(p) over
// 0 ≤ p ≤ 1, p₀ and p₁ as dashed lines, and the two error probabilities as points at their
// heights: the error of the first kind at p₀, that of the second kind at p₁.

#include "core/hypothesistest.h"

#include <QChartView>

#include <optional>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace stochalon {

class HypothesisTestChart : public QChartView {
    Q_OBJECT

  public:
    explicit HypothesisTestChart(QWidget* parent = nullptr);

    enum class Curve { OperatingCharacteristic, Power };
    struct Content {
        const HypothesisTest& test;
        const std::vector<CurvePoint>& curve;
        Extended p0;
        std::optional<Extended> p1;
        std::optional<TestErrors> atP1;
        Curve kind = Curve::OperatingCharacteristic;
        bool aroundP0 = false; // the p axis over SteepPart instead of 0 … 1
    };
    void Show(const Content& content, char decimalSeparator);
    // Nothing to show: the inputs are not all usable.
    void ShowUnusable();

    QLineSeries* curveLine;
    QLineSeries* p0Line;
    QLineSeries* p1Line;
    QScatterSeries* firstKindPoint;
    QScatterSeries* secondKindPoint;
    QValueAxis* pAxis;
    QValueAxis* probabilityAxis;
};

} // namespace stochalon
