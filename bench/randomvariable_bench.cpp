// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/chartlook.h"
#include "dialogs/randomvariablechart.h"
#include "dialogs/randomvariablewindow.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QTableWidget>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// One typed value in the window "Zufallsgröße" until the window and its chart have been drawn
// again: the exact sums, the results, the histogram and the working all change. The table has
// the most rows it takes, or the most whose bars are each outlined on their own
// (kMostOutlinedBars). Probabilities (0) are 1/rows each; counts (1) are 1 to rows.
void BM_RandomVariableTyping(benchmark::State& state) {
    const bool counts = state.range(0) == 1;
    const auto rowCount = static_cast<std::size_t>(state.range(1));
    RandomVariableWindow window;
    window.show();
    RandomVariablePage& page = *window.page;
    page.countsBox->setChecked(counts);
    const std::string probability = "1/" + std::to_string(rowCount);
    std::vector<ValueRow> rows;
    for (std::size_t x = 1; x <= rowCount; ++x)
        rows.push_back({std::to_string(x), counts ? std::to_string(x) : probability});
    page.SetRows(rows);
    QCoreApplication::processEvents();
    QTableWidgetItem* typed = page.table->item(static_cast<int>(rowCount) - 1, 0);
    const QString texts[] = {QString::number(rowCount + 1), typed->text()};
    bool second = false;
    for (auto _ : state) {
        typed->setText(texts[second]);
        second = !second;
        window.repaint();
        page.chart->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RandomVariableTyping)
    ->ArgNames({"haeufigkeiten", "zeilen"})
    ->ArgsProduct({{0, 1}, {static_cast<long>(kMaxValueRows), kMostOutlinedBars}})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
