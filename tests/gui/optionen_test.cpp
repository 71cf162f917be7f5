// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The options dialog, opened through the main window's "&Optionen" as the program wires
// it, and driven with its real controls.

#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include "dialogs/optionen.h"
#include "platform/bitbtn.h"

#include <QCheckBox>
#include <QClipboard>
#include <QExposeEvent>
#include <QLabel>
#include <QWindow>

#include <memory>

namespace stochalon::test {
namespace {

// Each test opens the real TForm3 through the main window's menu command and checks both the
// dialog's controls and what the table took from them.
class OptionsTest : public MainFormTest {
  protected:
    void SetUp() override {
        MainFormTest::SetUp();
        // One dialog is built per test, parented to the form, and reused for every opening; this
        // lets a test check what the next opening shows after an earlier one.
        dialog = std::make_unique<TForm3>(form->table.Options(), form.get());
        // The hook records what ShowOptions hands back before returning it to the form. nullopt
        // means the dialog brought no change.
        form->dialogs.ShowForm3 = [this](const TableOptions& current) {
            handedBack = ShowOptions(*form, *dialog, current);
            return handedBack;
        };
    }

    // Whether the last "&Optionen" took a change from the dialog.
    bool OptionsChanged() const { return handedBack.has_value(); }
    // The decimals that the last "&Optionen" left: the chosen ones after a change, else
    // those it offered, the table's.
    std::int32_t PendingDecimals() const { return handedBack ? handedBack->decimals : form->table.Decimals; }

    // Runs "&Optionen" and `steps` in the open dialog once it has the focus on "&OK";
    // returns when the command has ended. The steps must close the dialog.
    void InOptions(const std::function<void()>& steps) {
        // The step must be arranged before the trigger, because the trigger blocks in the dialog's
        // exec loop; the step then runs inside that loop.
        OnNextModal([this, steps](QWidget* modal) {
            EXPECT_EQ(modal, dialog.get());
            EXPECT_TRUE(QTest::qWaitFor([this] { return dialog->BitBtn1->hasFocus(); }));
            steps();
            // If the steps left the dialog open, done(0) closes it so that the trigger returns and
            // the test cannot hang.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog is still open";
                dialog->done(0);
            }
        });
        form->Optionen1->trigger();
    }

    // Types `text` as the number field's whole new text.
    void TypeDecimals(const QString& text) {
        dialog->SpinEdit1->setFocus();
        // Ctrl+A selects the whole text, so the typed keys replace it rather than append to it.
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(dialog->SpinEdit1, text);
    }

    // Clicks at a fixed point inside the check box rather than at the centre of the whole control.
    void ToggleCheckBox() { QTest::mouseClick(dialog->CheckBox1, Qt::LeftButton, {}, QPoint(8, 13)); }
    void Ok() { QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton); }
    void Abbrechen() { QTest::mouseClick(dialog->BitBtn2, Qt::LeftButton); }

    // The controls as the dialog shows them.
    std::pair<QString, bool> Controls() const {
        // Reads Text() rather than a value, so an emptied or unconfirmed field shows exactly as
        // typed.
        return {dialog->SpinEdit1->Text(), dialog->CheckBox1->isChecked()};
    }

    std::unique_ptr<TForm3> dialog;
    std::optional<TableOptions> handedBack;
};

TEST_F(OptionsTest, TheDialogShowsItsControlsWithTheStartSettings) {
    InOptions([this] {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Optionen"));
        EXPECT_EQ(dialog->size(), QSize(635, 357));
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
        EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Anzahl der Nachkommastellen  (4-9)  :"));
        EXPECT_EQ(dialog->CheckBox1->text(), QStringLiteral("Wahrscheinlichkeiten = 1 anzeigen"));
        EXPECT_EQ(dialog->BitBtn1->text(), QStringLiteral("&OK"));
        EXPECT_EQ(dialog->BitBtn2->text(), QStringLiteral("&Abbrechen"));
        for (QWidget* serif :
             {static_cast<QWidget*>(dialog->Label1), static_cast<QWidget*>(dialog->CheckBox1)})
            EXPECT_EQ(serif->font().pixelSize(), 16);
        EXPECT_TRUE(dialog->Label1->font().underline());
        EXPECT_FALSE(dialog->CheckBox1->font().underline());
        // Every text fits its control.
        EXPECT_LE(dialog->Label1->fontMetrics().horizontalAdvance(dialog->Label1->text()),
                  dialog->Label1->width());
        EXPECT_LE(dialog->CheckBox1->sizeHint().width(), dialog->CheckBox1->width());
        for (BitBtn* button : {dialog->BitBtn1, dialog->BitBtn2}) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
            EXPECT_FALSE(button->icon().isNull());
        }
        EXPECT_TRUE(dialog->BitBtn1->isDefault());
        EXPECT_FALSE(dialog->BitBtn2->isDefault());
        // The start settings are 4 decimals with the ones shown.
        EXPECT_EQ(Controls(), std::pair(QStringLiteral("4"), true));
        EXPECT_EQ(dialog->SpinEdit1->MinValue(), 4);
        EXPECT_EQ(dialog->SpinEdit1->MaxValue(), 9);

        // Tab order: "&OK", the number field, the check box, "&Abbrechen".
        std::vector<QWidget*> order;
        // Starting on "&OK", each step notes the focused widget and then presses Tab; four steps
        // walk the whole chain.
        for (int step = 0; step < 4; ++step) {
            order.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(order, (std::vector<QWidget*>{dialog->BitBtn1, dialog->SpinEdit1, dialog->CheckBox1,
                                                dialog->BitBtn2}));
        Ok();
    });
}

TEST_F(OptionsTest, OkWithoutAChangeLeavesTheTable) {
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    InOptions([this] { Ok(); });
    EXPECT_FALSE(OptionsChanged());
    EXPECT_TRUE(statusChanges.isEmpty());
    EXPECT_EQ(form->table.Decimals, 4);
    EXPECT_TRUE(form->table.ShowOnes);
    // After the dialog closes, the focus is back on the table grid.
    EXPECT_EQ(form->focusWidget(), form->StringGrid1);
}

TEST_F(OptionsTest, OnlyTheCheckBoxChangedRebuildsWithTheSameDecimals) {
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    InOptions([this] {
        ToggleCheckBox();
        Ok();
    });
    EXPECT_TRUE(OptionsChanged());
    EXPECT_FALSE(form->table.ShowOnes);
    EXPECT_EQ(form->table.Decimals, 4);
    EXPECT_FALSE(statusChanges.isEmpty());
    // At 4 decimals the column width stays 38; at 8 decimals it is 64, as a later test checks.
    EXPECT_EQ(form->StringGrid1->DefaultColWidth(), 38);
    EXPECT_EQ(Cell(1, 100), QString()); // k = 99, p = 0.02: reads 1.0000
    // A cell that is not 1 still shows its 4 decimals.
    EXPECT_EQ(Cell(1, 1), QStringLiteral("0.1326"));
    ExpectIdle();
}

TEST_F(OptionsTest, NewDecimalsRebuildWithTheirColumnWidthAndCellTexts) {
    InOptions([this] {
        TypeDecimals(QStringLiteral("8"));
        // Return in the number field presses "&OK", the default button.
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Return); // the default button
    });
    EXPECT_EQ(form->table.Decimals, 8);
    EXPECT_TRUE(form->table.ShowOnes);
    EXPECT_EQ(form->StringGrid1->DefaultColWidth(), 64);
    // With 8 decimals a cell reads "0." followed by 8 digits, which is 10 characters.
    EXPECT_EQ(Cell(1, 1).size(), 10);
    EXPECT_EQ(Cell(1, 100), QStringLiteral("1.00000000"));
    ExpectIdle();
    InOptions([this] {
        EXPECT_EQ(Controls(), std::pair(QStringLiteral("8"), true)); // the next opening shows them
        Ok();
    });
    // The comparison is with the table's current 8 and not the start value of 4, so reopening and
    // pressing "&OK" hands nothing back.
    EXPECT_FALSE(OptionsChanged());
}

TEST_F(OptionsTest, DecimalsChangedAndSetBackAreNoChange) {
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    InOptions([this] {
        dialog->SpinEdit1->setFocus();
        // Two Up steps from 4 give 6.
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Up);
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Up);
        EXPECT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("6"));
        // Only the final value counts: typing back to 4 matches the table, so the edits amount to
        // no change.
        TypeDecimals(QStringLiteral("4"));
        Ok();
    });
    EXPECT_FALSE(OptionsChanged());
    EXPECT_TRUE(statusChanges.isEmpty());
}

TEST_F(OptionsTest, AbbrechenSetsBothControlsBack) {
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    InOptions([this] {
        TypeDecimals(QStringLiteral("7"));
        ToggleCheckBox();
        EXPECT_EQ(Controls(), std::pair(QStringLiteral("7"), false));
        Abbrechen();
    });
    // Once the dialog is closed, its controls already show the table's values again.
    EXPECT_EQ(Controls(), std::pair(QStringLiteral("4"), true));
    EXPECT_FALSE(OptionsChanged());
    EXPECT_TRUE(form->table.ShowOnes);
    EXPECT_TRUE(statusChanges.isEmpty());
    InOptions([this] {
        EXPECT_EQ(Controls(), std::pair(QStringLiteral("4"), true));
        Ok();
    });
    EXPECT_FALSE(OptionsChanged());
}

TEST_F(OptionsTest, TheCloseBoxActsLikeAbbrechenAndEscDoesNothing) {
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    InOptions([this] {
        TypeDecimals(QStringLiteral("9"));
        ToggleCheckBox();
        // Escape pressed in the field and again on "&OK" keeps the dialog open with its edits.
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Escape);
        QTest::keyClick(dialog->BitBtn1, Qt::Key_Escape);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(Controls(), std::pair(QStringLiteral("9"), false));
        // close() goes the same way as the window's close box.
        dialog->close(); // as the close box does
    });
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Controls(), std::pair(QStringLiteral("4"), true));
    EXPECT_FALSE(OptionsChanged());
    EXPECT_TRUE(form->table.ShowOnes);
    EXPECT_TRUE(statusChanges.isEmpty());
}

// An empty field is read as 4 at "&OK"; because the table held 6, that counts as a change.
TEST_F(OptionsTest, AnEmptiedNumberFieldReadsAsFour) {
    InOptions([this] {
        TypeDecimals(QStringLiteral("6"));
        Ok();
    });
    ASSERT_EQ(form->table.Decimals, 6);
    InOptions([this] {
        dialog->SpinEdit1->setFocus();
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        // Delete after select-all leaves the field empty, and the field accepts the empty text.
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Delete);
        EXPECT_EQ(dialog->SpinEdit1->Text(), QString());
        Ok();
    });
    EXPECT_TRUE(OptionsChanged());
    EXPECT_EQ(form->table.Decimals, 4);
    EXPECT_EQ(form->StringGrid1->DefaultColWidth(), 38);
    // After confirmation, the field shows the 4 it stood for.
    EXPECT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("4"));
}

TEST_F(OptionsTest, TypedDigitsBelowFourEnterFourAndBackspaceIsSwallowed) {
    InOptions([this] {
        const struct {
            const char* typed;
            const char* entered;
        } cases[] = {{"0", "4"}, {"2", "4"}, {"3", "4"}, {"5", "5"}, {"7", "7"}, {"9", "9"}, {"x", "9"}};
        for (const auto& c : cases) {
            TypeDecimals(QString::fromUtf8(c.typed));
            EXPECT_EQ(dialog->SpinEdit1->Text(), QString::fromUtf8(c.entered)) << c.typed;
        }
        // Backspace at the end of the single digit would empty the field, but the field keeps its
        // 9.
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_End);
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Backspace);
        EXPECT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("9"));
        // Abbrechen keeps every one of these edits away from the table.
        Abbrechen();
    });
}

TEST_F(OptionsTest, APastedDigitBelowFourConfirmedWithEnterStoresFour) {
    InOptions([this] {
        // Pasting skips the clamping done per key, so the field shows "2" until it is confirmed.
        QApplication::clipboard()->setText(QStringLiteral("2"));
        dialog->SpinEdit1->setFocus();
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("2"));
        QTest::keyClick(dialog->SpinEdit1, Qt::Key_Return);
    });
    EXPECT_FALSE(dialog->isVisible());
    // The 2 was stored as 4, which equals the table's 4, so no change is handed back.
    EXPECT_EQ(PendingDecimals(), 4);
    EXPECT_FALSE(OptionsChanged());
    EXPECT_EQ(form->table.Decimals, 4);
    EXPECT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("4"));
}

TEST_F(OptionsTest, TheFocusGoesToOkAtTheOpeningOnly) {
    InOptions([this] {
        // The focus is left on "&Abbrechen" this time; the next InOptions then checks that the
        // opening puts it on "&OK" again.
        dialog->BitBtn2->setFocus();
        Ok();
    });
    InOptions([this] {
        // InOptions has seen the focus on "&OK" at the opening; working in the number
        // field, repaints of the dialog and its controls leave it there.
        dialog->SpinEdit1->setFocus();
        for (QWidget* widget : std::initializer_list<QWidget*>{dialog.get(), dialog->SpinEdit1,
                                                               dialog->Label1, dialog->CheckBox1})
            widget->repaint();
        // Waiting lets the pending paint events run before the focus is checked.
        QTest::qWait(50);
        EXPECT_TRUE(dialog->SpinEdit1->hasFocus());
        TypeDecimals(QStringLiteral("7"));
        EXPECT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("7"));
        // Uncovered by another window, the dialog is exposed anew; typing goes on in the
        // number field, and Enter there presses "&OK".
        QExposeEvent exposed(QRegion(dialog->rect()));
        QCoreApplication::sendEvent(dialog->windowHandle(), &exposed);
        EXPECT_TRUE(dialog->SpinEdit1->hasFocus());
        // Keys go to whatever widget has the focus, so a focus that the expose event had moved
        // would show up as wrong text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_8);
        EXPECT_EQ(dialog->SpinEdit1->Text(), QStringLiteral("8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // Return pressed "&OK", so the 8 reached the table.
    EXPECT_EQ(form->table.Decimals, 8);
}

} // namespace
} // namespace stochalon::test
