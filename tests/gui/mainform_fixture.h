// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The real main window, freshly created for every test (which builds the table for
// n = 100 with the table's start settings), shown and active.

#include "app/mainform.h"
#include "platform/application.h"
#include "platform/spinedit.h"
#include "platform/statusbar.h"
#include "platform/stringgrid.h"
#include "tests/gui/modal.h"

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace stochalon::test {

class MainFormTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override { CancelModalActions(); }

    // Waits until the window is active again after a message box, so that its keys work.
    void WaitUntilActive() { ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())); }

    // Types `text` as the n field's whole new text: select all, delete, type.
    void TypeN(const QString& text) {
        form->SpinEdit1->setFocus();
        QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form->SpinEdit1, Qt::Key_Delete);
        QTest::keyClicks(form->SpinEdit1, text);
    }

    // F5 with the focus in the n field; returns when the run has ended.
    void PressF5() { QTest::keyClick(form->SpinEdit1, Qt::Key_F5); }

    // Runs `action` once, from inside the run's event processing after the next cell, when
    // the progress first reads `percent` (as "  1%").
    void AtProgress(const char* percent, std::function<void()> action) {
        auto done = std::make_shared<bool>(false);
        QObject::connect(form->StatusBar1, &StatusBar::PanelTextChanged, form.get(),
                         [this, done, percent, action = std::move(action)](int, const QString& text) {
                             if (*done || !text.endsWith(QLatin1String(percent)))
                                 return;
                             *done = true;
                             QTimer::singleShot(0, form.get(), action);
                         });
    }

    QString Status() const { return form->StatusBar1->PanelText(0); }
    QString Cell(int col, int row) const { return form->StringGrid1->Cell(col, row); }

    // The value cells in the order the run computes them.
    int ComputedCells() const {
        int count = 0;
        for (int row = 1; row < form->StringGrid1->RowCount(); ++row)
            for (int col = kFirstValueColumn; col <= kLastValueColumn; ++col)
                count += Cell(col, row).isEmpty() ? 0 : 1;
        return count;
    }

    // True when the computed cells come first in the run's order and the rest are empty.
    bool ComputedCellsAreAPrefix() const {
        bool emptySeen = false;
        for (int row = 1; row < form->StringGrid1->RowCount(); ++row) {
            for (int col = kFirstValueColumn; col <= kLastValueColumn; ++col) {
                const bool empty = Cell(col, row).isEmpty();
                if (!empty && emptySeen)
                    return false;
                emptySeen = emptySeen || empty;
            }
        }
        return true;
    }

    // The state every run must leave behind, however it ended.
    void ExpectIdle() const {
        EXPECT_EQ(Status(), QStringLiteral("  bereit!"));
        EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
        EXPECT_FALSE(form->StringGrid1->testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(form->StringGrid1->cursor().shape(), Qt::ArrowCursor);
        EXPECT_TRUE(form->Neuberechnen1->isEnabled());
        EXPECT_FALSE(form->Berechnungbeenden1->isEnabled());
        EXPECT_FALSE(form->table.StopRequested);
    }

    std::unique_ptr<TForm1> form;
};

} // namespace stochalon::test
