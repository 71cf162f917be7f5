// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The chart of the test page: the operating characteristic β(p) or the power 1 − β(p) over
// 0 ≤ p ≤ 1, p₀ and p₁ as dashed lines, and the curve's points at p₀ and p₁, each named by
// what it means there: on the operating characteristic 1 − the error of the first kind and
// the error of the second kind, on the power the error of the first kind and the power.

#include "core/hypothesistest.h"
#include "dialogs/plottedchart.h"

#include <optional>
#include <vector>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

namespace stochalon {

class HypothesisTestChart : public PlottedChart {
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
    // The file name a save proposes: after the curve shown.
    QString FileName() const;

    QLineSeries* curveLine;
    QLineSeries* p0Line;
    QLineSeries* p1Line;
    QScatterSeries* firstKindPoint;  // on the curve at p₀
    QScatterSeries* secondKindPoint; // on the curve at p₁
    QValueAxis* pAxis;
    QValueAxis* probabilityAxis;

  private:
    Curve shown_ = Curve::OperatingCharacteristic;
};

} // namespace stochalon
