// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// One typed change in a field of a shown window, until the window and its chart have been
// drawn again: the answer the user waits for.

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLineEdit>

namespace stochalon {

// Sets `field` alternately to `other` and back to its text at the start, one change a step.
inline void TypeAlternately(benchmark::State& state, QWidget* window, QAbstractScrollArea* chart,
                            QLineEdit* field, const QString& other) {
    const QString texts[] = {other, field->text()};
    bool second = false;
    for (auto _ : state) {
        field->setText(texts[second]);
        second = !second;
        window->repaint();
        chart->viewport()->repaint();
        QCoreApplication::processEvents();
    }
}

} // namespace stochalon
