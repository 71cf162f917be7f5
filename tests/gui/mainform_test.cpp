// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The main window's frame: start state, menu, keys, close query and the dialog commands.

#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include "core/table.h"
#include "platform/toolbar.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace stochalon::test {
namespace {

TEST_F(MainFormTest, StartsWithTheCompleteTableForOneHundred) {
    const StringGrid& grid = *form->StringGrid1;
    // One header row plus rows 1 to 100. Row r holds k = r − 1, so the last row shows k = 99.
    EXPECT_EQ(grid.RowCount(), 101);
    // The k column plus 21 value columns, one for each p; column 11 is p = 0.50.
    EXPECT_EQ(grid.ColCount(), 22);
    EXPECT_EQ(grid.DefaultColWidth(), 38);
    EXPECT_EQ(form->table.TableN, 100);
    EXPECT_EQ(Cell(0, 0), QStringLiteral(" k  \\  p"));
    EXPECT_EQ(Cell(11, 0), QStringLiteral("0.50"));
    // The k labels are padded on the left to six characters, so the numbers line up on the right.
    EXPECT_EQ(Cell(0, 1), QStringLiteral("     0"));
    EXPECT_EQ(Cell(0, 8), QStringLiteral("     7"));
    EXPECT_EQ(Cell(0, 43), QStringLiteral("    42"));
    EXPECT_EQ(Cell(0, 100), QStringLiteral("    99"));
    // Every value cell is filled, so the run started at creation has finished before the test
    // looks.
    EXPECT_EQ(ComputedCells(), 100 * 21);
    EXPECT_EQ(Cell(1, 1), QStringLiteral("0.1326"));
    EXPECT_EQ(form->SpinEdit1->Text(), QStringLiteral("100"));
    EXPECT_EQ(form->focusWidget(), form->SpinEdit1);
    ExpectIdle();
}

TEST_F(MainFormTest, TheWindowHasItsCaptionSizesAndPlace) {
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Binomialverteilungstabelle"));
    EXPECT_EQ(Application::Instance().Title(), QStringLiteral("Stochalon"));
    EXPECT_EQ(form->size(), QSize(929, 661));
    EXPECT_EQ(form->minimumSize(), QSize(750, 170));
    // Centred on the screen's free area to within 2 pixels in x plus y.
    const QPoint offCentre = form->geometry().center() - form->screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(form->StatusBar1->height(), 17);
    EXPECT_EQ(form->StatusBar1->PanelText(1), QStringLiteral("80 Bit"));
}

TEST_F(MainFormTest, TheToolBarItemsStandAtTheirPlaces) {
    const struct {
        QWidget* item;
        int x;
        int width;
    } items[] = {
        {form->ToolButton2, 0, 41}, {form->SpinEdit1, 41, 57},    {form->ToolButton1, 98, 8},
        {form->Label1, 106, 171},   {form->ToolButton3, 277, 36}, {form->Label2, 313, 330},
        {form->Label3, 643, 6},     {form->Label5, 649, 14},      {form->Label6, 663, 6},
    };
    // The items touch without gaps: each x is the one before plus its width, e.g. 313 + 330 = 643,
    // so the last one ends at 669, where Label7 begins.
    for (const auto& item : items) {
        EXPECT_EQ(item.item->parentWidget(), form->ToolBar1);
        // The x value tags a failure with the item it belongs to.
        EXPECT_EQ(item.item->geometry().x(), item.x) << item.x;
        EXPECT_EQ(item.item->width(), item.width) << item.x;
        EXPECT_EQ(item.item->height(), 26) << item.x;
    }
    // "(1-p)" takes no more than its 33 pixels, and its exponent follows it closely.
    EXPECT_EQ(form->Label7->geometry().x(), 669);
    EXPECT_LE(form->Label7->width(), 33);
    // The exponent starts at the pixel right after "(1-p)", with no gap.
    EXPECT_EQ(form->Label8->geometry().x(), form->Label7->geometry().right() + 1);
    EXPECT_EQ(form->Label8->width(), 15);
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Anzahl der Elemente (n)"));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("F(n,p,k) = B(n,p,0) + .. + B(n,p,k) mit B(n,p,k) = ("));
    EXPECT_EQ(form->Label3->text(), QStringLiteral("n k"));
    // Every text fits its label; the exponents and the coefficient are no larger than the rest.
    for (QLabel* label : {form->Label1, form->Label2, form->Label5, form->Label6, form->Label7, form->Label8})
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
    // Label3 holds n and k on two lines, so each entry is measured on its own.
    for (const QString& entry : {QStringLiteral("n"), QStringLiteral("k")})
        EXPECT_LE(form->Label3->fontMetrics().horizontalAdvance(entry), form->Label3->width());
    // The raised labels must not use a larger pixel size than the formula label.
    for (QLabel* raised : {form->Label3, form->Label6, form->Label8})
        EXPECT_LE(raised->font().pixelSize(), form->Label2->font().pixelSize());
}

TEST_F(MainFormTest, TheMenuHasItsCommandsKeysAndStates) {
    const struct {
        QAction* action;
        const char* caption;
        QKeySequence key;
        QMenu* menu;
        bool enabled;
    } items[] = {
        {form->Beenden1, "&Beenden", QKeySequence(Qt::ALT | Qt::Key_X), form->Datei1, true},
        {form->columnProbabilityAction, "Neue &Wahrscheinlichkeit für diese Spalte…",
         QKeySequence(Qt::Key_F2), form->Datei1, true},
        {form->Neuberechnen1, "&Neu berechnen (F5)", QKeySequence(Qt::Key_F5), nullptr, true},
        {form->Binomialverteilung1, "&Binomialverteilung", QKeySequence(Qt::Key_F6),
         form->Einzelwertberechnung1, true},
        {form->hypergeometrischeVerteilung1, "&hypergeometrische Verteilung", QKeySequence(Qt::Key_F7),
         form->Einzelwertberechnung1, true},
        {form->GauscheSummenfunktion1, "&Normalverteilung", QKeySequence(Qt::Key_F8),
         form->Einzelwertberechnung1, true},
        {form->Poissonverteilung1, "&Poissonverteilung", QKeySequence(Qt::Key_F9),
         form->Einzelwertberechnung1, true},
        {form->FourfoldAction, "&Vierfeldertafel und Baumdiagramm", QKeySequence(Qt::SHIFT | Qt::Key_F11),
         form->Einzelwertberechnung1, true},
        {form->SimulationAction, "&Simulation", QKeySequence(Qt::CTRL | Qt::Key_F12),
         form->Einzelwertberechnung1, true},
        {form->Berechnungbeenden1, "&Berechnung beenden (Esc)", QKeySequence(Qt::Key_Escape), nullptr, false},
        {form->Optionen1, "&Optionen", QKeySequence(), nullptr, true},
    };
    for (const auto& item : items) {
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(item.action->shortcut(), item.key) << item.caption;
        EXPECT_EQ(item.action->isEnabled(), item.enabled) << item.caption;
        // A null menu means the command sits on the menu bar itself.
        QWidget* holder = item.menu ? static_cast<QWidget*>(item.menu) : form->MainMenu1;
        EXPECT_TRUE(holder->actions().contains(item.action)) << item.caption;
    }
    QStringList bar;
    // The menu bar's order is checked in full, including the entries without their own row above.
    for (QAction* action : form->MainMenu1->actions())
        bar << action->text();
    EXPECT_EQ(bar, (QStringList{"&Datei", "&Neu berechnen (F5)", "&Einzelwertberechnung",
                                "&Berechnung beenden (Esc)", "&Optionen", "&Ansicht", "&Hilfe"}));
}

TEST_F(MainFormTest, BackspaceIsSwallowedWhileDeleteStillEdits) {
    form->SpinEdit1->setFocus();
    QTest::keyClick(form->SpinEdit1, Qt::Key_End);
    QTest::keyClick(form->SpinEdit1, Qt::Key_Backspace);
    // Backspace, with or without Ctrl, is swallowed in the n field and leaves "100" as it was.
    EXPECT_EQ(form->SpinEdit1->Text(), QStringLiteral("100"));
    QTest::keyClick(form->SpinEdit1, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(form->SpinEdit1->Text(), QStringLiteral("100"));
    QTest::keyClick(form->SpinEdit1, Qt::Key_Home);
    QTest::keyClick(form->SpinEdit1, Qt::Key_Delete);
    // Delete still edits: at the start it removes the "1".
    EXPECT_EQ(form->SpinEdit1->Text(), QStringLiteral("00"));
    QTest::keyClick(form->SpinEdit1, Qt::Key_A, Qt::ControlModifier);
    // Typing over a selection still works.
    QTest::keyClicks(form->SpinEdit1, QStringLiteral("7"));
    EXPECT_EQ(form->SpinEdit1->Text(), QStringLiteral("7"));
}

TEST_F(MainFormTest, EscWhileIdleDoesNothing) {
    // The spy counts any status change. An Esc that did something while idle would show up here.
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    QTest::keyClick(form->SpinEdit1, Qt::Key_Escape);
    // Esc is tried in both the n field and the grid.
    QTest::keyClick(form->StringGrid1, Qt::Key_Escape);
    EXPECT_FALSE(form->table.StopRequested);
    EXPECT_TRUE(statusChanges.isEmpty());
    ExpectIdle();
}

TEST_F(MainFormTest, ClosingAsksAndOnlyJaCloses) {
    BoxSeen seen;
    // The answer is armed before close, because the question is modal.
    AnswerNextBox(seen, QStringLiteral("&Nein"));
    form->close();
    EXPECT_EQ(seen, (BoxSeen{QString::fromUtf8("Bestätigung"),
                             QStringLiteral("Wollen Sie dieses Programm wirklich beenden?"),
                             QMessageBox::Question,
                             {QStringLiteral("&Ja"), QStringLiteral("&Nein")}}));
    EXPECT_TRUE(form->isVisible());

    AnswerNextBox(seen, QStringLiteral("&Ja"));
    // The message box took the window's activation. Alt+X works only once the window is active
    // again.
    WaitUntilActive();
    QTest::keyClick(form->SpinEdit1, Qt::Key_X, Qt::AltModifier); // Beenden
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, ClosingDuringAnF5RunIsRefusedUntilTheRunHasEnded) {
    TypeN(QStringLiteral("300"));
    BoxSeen refusal;
    // It starts as true, so the test also fails if the action never ran during the run.
    bool closedDuringRun = true;
    // The action runs inside the run's event processing, so the close request arrives while the
    // table is still being computed.
    AtProgress("  1%", [&] {
        AnswerNextBox(refusal, QStringLiteral("OK"));
        closedDuringRun = form->close();
    });
    PressF5();
    EXPECT_FALSE(closedDuringRun);
    EXPECT_EQ(refusal,
              (BoxSeen{QStringLiteral("Information"),
                       QString::fromUtf8("Bevor Sie dieses Programm beenden können, müssen Sie erst die "
                                         "\nBerechnung stoppen (Esc)!"),
                       QMessageBox::Information,
                       {QStringLiteral("OK")}}));
    // Refusing did not stop the run: all 300 × 21 cells were computed.
    EXPECT_EQ(ComputedCells(), 300 * 21); // the run went on
    ExpectIdle();

    BoxSeen question;
    AnswerNextBox(question, QStringLiteral("&Nein"));
    // Once the run has ended, closing asks the usual question again, and only "&Ja" closes.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(question.caption, QString::fromUtf8("Bestätigung"));
    AnswerNextBox(question, QStringLiteral("&Ja"));
    EXPECT_TRUE(form->close());
}

TEST_F(MainFormTest, TheDialogCommandsShowTheirDialogs) {
    std::vector<int> shown;
    // The dialog hooks are replaced by lambdas that record a number, so no real dialog opens.
    form->dialogs.ShowForm2 = [&] { shown.push_back(2); };
    form->dialogs.ShowForm4 = [&] { shown.push_back(4); };
    form->dialogs.ShowForm5 = [&] { shown.push_back(5); };
    form->dialogs.ShowForm6 = [&] { shown.push_back(6); };
    for (Qt::Key key : {Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9})
        QTest::keyClick(form->SpinEdit1, key);
    // CellRect gives viewport coordinates, which is where the mouse event is sent.
    const QPoint cell = form->StringGrid1->CellRect(4, 6).center();
    QTest::mouseDClick(form->StringGrid1->viewport(), Qt::LeftButton, {}, cell);
    // F6 to F9 open dialogs 2, 4, 5 and 6. The double click opens dialog 2 again, the one F6
    // opens.
    EXPECT_EQ(shown, (std::vector<int>{2, 4, 5, 6, 2}));
    // The double click's first click has selected the cell the dialog starts from.
    EXPECT_EQ(std::pair(form->StringGrid1->Col(), form->StringGrid1->Row()), std::pair(4, 6));
}

// A dialog with one button that closes it.
class CloseableDialog : public QDialog {
  public:
    // The dialog's only button accepts it, so the modal action below can close it by its caption.
    explicit CloseableDialog(QWidget* parent) : QDialog(parent) {
        auto* layout = new QVBoxLayout(this);
        auto* close = new QPushButton(QStringLiteral("&Beenden"));
        layout->addWidget(close);
        connect(close, &QPushButton::clicked, this, &QDialog::accept);
    }
};

TEST_F(MainFormTest, AfterAModalDialogTheFocusReturnsToTheNField) {
    CloseableDialog dialog(form.get());
    // Going through form->ShowModal runs the form's own handling after the dialog closes, which is
    // what this test checks.
    form->dialogs.ShowForm2 = [&] { form->ShowModal(dialog); };
    // The focus starts on the grid, so it has to move to reach the n field.
    form->StringGrid1->setFocus();
    OnNextModal([](QWidget* modal) { ClickButton(modal, QStringLiteral("&Beenden")); });
    QTest::keyClick(form->StringGrid1, Qt::Key_F6);
    // The short wait lets the focus change after the dialog settle before the check.
    QTest::qWait(50);
    EXPECT_EQ(form->focusWidget(), form->SpinEdit1);
}

TEST_F(MainFormTest, TheOptionsHandShakeWithoutAChangeLeavesTheTableAndFocusesTheGrid) {
    CloseableDialog dialog(form.get());
    std::int32_t offered = 0;
    // The hook gets the current options and returns what the dialog chose. nullopt means nothing
    // changed.
    form->dialogs.ShowForm3 = [&](const TableOptions& current) -> std::optional<TableOptions> {
        offered = current.decimals;
        form->ShowModal(dialog);
        return std::nullopt; // closed without a change
    };
    QSignalSpy statusChanges(form->StatusBar1, &StatusBar::PanelTextChanged);
    OnNextModal([](QWidget* modal) { ClickButton(modal, QStringLiteral("&Beenden")); });
    form->Optionen1->trigger();
    QTest::qWait(50);
    // The start settings offer 4 decimals.
    EXPECT_EQ(offered, 4);
    EXPECT_EQ(form->table.Options(), TableOptions{}); // no change taken
    // An unchanged answer starts no run, so the status bar never changes.
    EXPECT_TRUE(statusChanges.isEmpty());
    EXPECT_EQ(form->focusWidget(), form->StringGrid1);
}

TEST_F(MainFormTest, ComingBackFromAnotherProgramLeavesTheFocusWhereItWas) {
    form->StringGrid1->setFocus();
    // Taking the activation away and giving it back stands in for the user switching programs.
    QApplication::setActiveWindow(nullptr); // another program takes over
    ASSERT_FALSE(form->isActiveWindow());
    QApplication::setActiveWindow(form.get()); // and the user comes back
    ASSERT_TRUE(form->isActiveWindow());
    EXPECT_EQ(form->focusWidget(), form->StringGrid1);
}

} // namespace
} // namespace stochalon::test
