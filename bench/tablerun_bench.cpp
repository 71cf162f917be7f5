// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The table run: a whole F5 build in the real main window against the bare arithmetic of
// the same build. Their difference is the cost of keeping the window live (events processed
// after every cell, the cell shown, the progress written); for the largest table it should
// stay near 0.1 s, a fixed cost per cell that does not grow with the arithmetic.

#include "app/mainform.h"
#include "core/kernels.h"
#include "core/table.h"
#include "core/tablestate.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"

#include <QAction>
#include <QTest>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

void BM_F5Table(benchmark::State& state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the main window did not show");
        return;
    }
    form.SpinEdit1->SetValue(state.range(0));
    for (auto _ : state) {
        form.Neuberechnen1->trigger();
        if (form.StatusBar1->PanelText(0) != QString::fromUtf8(kStatusReady))
            state.SkipWithError("the run did not end ready");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (kLastValueColumn - kFirstValueColumn + 1));
}
BENCHMARK(BM_F5Table)->Arg(16000)->Unit(benchmark::kMillisecond);

// The bare arithmetic of an F5 build, row by row: the row's start and its 21 cells with
// their texts.
template <typename StartRowStep, typename CellStep>
void TableArithmetic(benchmark::State& state, TableState& table, StartRowStep startRow, CellStep cell) {
    table.TableN = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        for (std::int32_t k = 0; k < table.TableN; ++k) {
            startRow(k);
            for (int col = kFirstValueColumn; col <= kLastValueColumn; ++col)
                benchmark::DoNotOptimize(table.CellText(cell(k, col)));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (kLastValueColumn - kFirstValueColumn + 1));
}

void BM_TableArithmetic(benchmark::State& state) {
    TableState table;
    TableArithmetic(
        state, table, [&](std::int32_t k) { table.StartRow(k); },
        [&](std::int32_t k, int col) { return table.ComputeCell(k, col); });
}
BENCHMARK(BM_TableArithmetic)->Arg(16000)->Unit(benchmark::kMillisecond);

// The same values from the plain kernels: every row's coefficient computed on its own, and
// ln p and ln(1-p) taken anew in every cell. BM_TableArithmetic should take at most 0.35
// of this time.
void BM_TableArithmeticOneAtATime(benchmark::State& state) {
    TableState table;
    TableArithmetic(
        state, table, [&](std::int32_t k) { table.RowCoefficient = BinomialCoefficient(table.TableN, k); },
        [&](std::int32_t k, int col) {
            const Extended value =
                CumulativeCell(static_cast<std::uint32_t>(table.TableN), static_cast<std::uint32_t>(k), col,
                               table.ColumnProbabilities[static_cast<std::size_t>(col)], table.RowCoefficient,
                               table.CumulativeTable);
            table.CumulativeTable[static_cast<std::size_t>(col)][static_cast<std::size_t>(k) + 1] = value;
            return value;
        });
}
BENCHMARK(BM_TableArithmeticOneAtATime)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
