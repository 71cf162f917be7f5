// The table run: a whole F5 build in the real main window against the bare arithmetic of
// the same build. Their quotient is the cost of keeping the window live (events processed
// after every cell, the cell shown, the progress written); it should stay at most 1.3.

#include "mainform.h"
#include "spinedit.h"
#include "state.h"
#include "statusbar.h"
#include "table.h"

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

void BM_TableArithmetic(benchmark::State& state) {
    TableN = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        for (std::int32_t k = 0; k < TableN; ++k) {
            StartRow(k);
            for (int col = kFirstValueColumn; col <= kLastValueColumn; ++col)
                benchmark::DoNotOptimize(CellText(ComputeCell(k, col)));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (kLastValueColumn - kFirstValueColumn + 1));
}
BENCHMARK(BM_TableArithmetic)->Arg(16000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace stochalon
