// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What a chart has drawn, counted on its picture.

class QAreaSeries;
class QChartView;

namespace stochalon::test {

// The pixels of `view`'s plot, and a little left of it, in or near the border colour of
// `area`: none where the area draws nothing.
int AreaBorderPixels(QChartView& view, const QAreaSeries& area);

} // namespace stochalon::test
