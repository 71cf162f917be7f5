// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The hypergeometric dialog's largest case, N = 16000, M = n = 8000, k = 4000: the bare
// computation (C(8000,4000) twice and C(16000,8000), 16000 steps in all) and a click on
// "&Neu berechnen" in the real dialog, which must answer well under 0.1 s.

#include "core/hypergeometric.h"
#include "dialogs/hypergeo.h"
#include "platform/bitbtn.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace stochalon {
namespace {

void BM_Hypergeometric(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeHypergeometric({16000, 8000, 8000, 4000}));
}
BENCHMARK(BM_Hypergeometric)->Unit(benchmark::kMicrosecond);

void BM_HypergeometricDialog(benchmark::State& state) {
    TForm4 dialog;
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog)) {
        state.SkipWithError("the dialog did not show");
        return;
    }
    dialog.Edit1->setText("16000");
    dialog.Edit2->setText("8000");
    dialog.Edit3->setText("8000");
    dialog.Edit4->setText("4000");
    for (auto _ : state) {
        QTest::mouseClick(dialog.BitBtn2, Qt::LeftButton);
        if (dialog.Label3->text().isEmpty())
            state.SkipWithError("no result");
    }
}
BENCHMARK(BM_HypergeometricDialog)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace stochalon
