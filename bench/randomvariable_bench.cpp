// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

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

// One typed value in the window "Zufallsgröße" at the most rows its table takes, until the
// window and its chart have been drawn again: the exact sums, the results, the histogram and
// the working all change. Probabilities (0) are 1/1000 each; counts (1) are 1 to 1000.
void BM_RandomVariableTypingMostRows(benchmark::State& state) {
    const bool counts = state.range(0) == 1;
    RandomVariableWindow window;
    window.show();
    RandomVariablePage& page = *window.page;
    page.countsBox->setChecked(counts);
    std::vector<ValueRow> rows;
    for (std::size_t x = 1; x <= kMaxValueRows; ++x)
        rows.push_back({std::to_string(x), counts ? std::to_string(x) : "1/1000"});
    page.SetRows(rows);
    QCoreApplication::processEvents();
    QTableWidgetItem* typed = page.table->item(static_cast<int>(kMaxValueRows) - 1, 0);
    const QString texts[] = {QStringLiteral("1001"), typed->text()};
    bool second = false;
    for (auto _ : state) {
        typed->setText(texts[second]);
        second = !second;
        window.repaint();
        page.chart->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RandomVariableTypingMostRows)
    ->ArgName("haeufigkeiten")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
