// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Typing into a field as a user replaces its text: select all, delete, type.

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace stochalon::test {

inline void TypeInto(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace stochalon::test
