// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The table leaving the program: the PDF of the largest table, and the copy of the
// largest table to the clipboard, which holds up the window while it runs (it should
// stay well below a second).

#include "app/mainform.h"
#include "core/tableshape.h"
#include "core/tablesheet.h"
#include "core/tablestate.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "print/tablepdf.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

void BM_TablePdf(benchmark::State& state) {
    const TableSheet sheet = ComputeTableSheet(
        state.range(0), TableOptions{.decimals = static_cast<std::int32_t>(state.range(1))});
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("tabelle.pdf"));
    for (auto _ : state) {
        if (SaveTablePdf(sheet, ',', path))
            state.SkipWithError("the PDF was not written");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kSheetColumns);
}
BENCHMARK(BM_TablePdf)->Args({16000, 4})->Args({16000, 9})->Unit(benchmark::kMillisecond);

void BM_CopyLargestTable(benchmark::State& state) {
    TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the main window did not show");
        return;
    }
    form.SpinEdit1->SetValue(kMaxTableN);
    form.Neuberechnen1->trigger();
    for (auto _ : state)
        form.copyTableAction->trigger();
}
BENCHMARK(BM_CopyLargestTable)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
