// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// What the single-value dialogs' result labels show beyond their text: whether they are
// grey (stale), and what the user copies from them.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>

namespace stochalon::test {

// Whether the label's text is drawn in the disabled text colour.
inline bool Grey(const QLabel* label) {
    const QPalette& palette = label->palette();
    return palette.color(QPalette::Active, QPalette::WindowText) ==
           palette.color(QPalette::Disabled, QPalette::WindowText);
}

// Drags the mouse over the whole text of `label`, then presses Strg+C; what lands on the
// clipboard.
inline QString SelectAndCopy(QLabel* label) {
    QApplication::clipboard()->clear();
    // Along the first line of the text.
    const int line =
        label->alignment() & Qt::AlignTop ? label->fontMetrics().height() / 2 : label->height() / 2;
    const QPoint from(1, line);
    const QPoint to(label->width() - 1, line);
    QTest::mousePress(label, Qt::LeftButton, {}, from);
    // Qt Test moves the mouse without a button held; a drag needs the button down.
    QMouseEvent drag(QEvent::MouseMove, to, label->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &drag);
    QTest::mouseRelease(label, Qt::LeftButton, {}, to);
    QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    return QApplication::clipboard()->text();
}

} // namespace stochalon::test
