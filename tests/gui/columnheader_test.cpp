// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The table's header row in the real main window: the hit test, the hint with a column's
// p, and a new p for a column through the input box.

#include "tests/gui/mainform_fixture.h"
#include "tests/gui/modal.h"

#include "core/numbertext.h"

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QTimer>

#include <optional>
#include <vector>

namespace stochalon::test {
namespace {

class ColumnHeaderTest : public MainFormTest {
  protected:
    QWidget* Viewport() const { return form->StringGrid1->viewport(); }
    QPoint Header(int column) const { return form->StringGrid1->CellRect(column, 0).center(); }

    // Clicks `button` at `at`; returns the text the input box proposed, or nothing when no
    // box opened. The box is cancelled.
    std::optional<QString> ProposalAfterClick(QPoint at, Qt::MouseButton button = Qt::RightButton) {
        std::optional<QString> proposed;
        OnNextModal([&](QWidget* box) {
            proposed = static_cast<QInputDialog*>(box)->textValue();
            ClickButton(box, QStringLiteral("Abbrechen"));
        });
        QTest::mouseClick(Viewport(), button, {}, at);
        CancelModalActions();
        return proposed;
    }

    // Right-clicks the column's header, types `entry` as the box's whole text and
    // confirms it. Returns the message box that followed, if one did.
    std::optional<BoxSeen> Enter(int column, const QString& entry) {
        std::optional<BoxSeen> message;
        // The message box comes once the input box has gone; a poll of its own, as its
        // place in memory may be the input box's.
        QTimer messagePoll;
        messagePoll.callOnTimeout([&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            messagePoll.stop();
            message = Describe(box);
            ClickButton(box, QStringLiteral("OK"));
        });
        messagePoll.start(5);
        OnNextModal([entry](QWidget* box) {
            auto* field = box->findChild<QLineEdit*>();
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Delete);
            QTest::keyClicks(field, entry);
            ClickButton(box, QStringLiteral("OK"));
        });
        QTest::mouseClick(Viewport(), Qt::RightButton, {}, Header(column));
        CancelModalActions();
        return message;
    }

    static QString Text(Extended x, int decimals) {
        return QString::fromStdString(FixedText(x, 0, decimals));
    }

    // Moves the pointer to `at` in the grid. Qt Test moves it by placing the cursor, which
    // reports no move when it is already there: it goes away from the window first.
    void MoveTo(QPoint at) {
        QCursor::setPos(-1000, -1000);
        QTest::mouseMove(Viewport(), at);
    }

    // The hint the grid shows after the pointer has moved to `at`; empty when hints are off.
    QString HintAfterMove(QPoint at) {
        MoveTo(at);
        return form->StringGrid1->ShowHint() ? form->StringGrid1->Hint() : QString();
    }
};

TEST_F(ColumnHeaderTest, OnlyTheHeadersOfTheProbabilityColumnsAreHit) {
    struct Case {
        int x;
        int y;
        int column; // 0: no hit
    };
    // 4 decimals: every column 38 pixels wide plus its line.
    const Case unscrolled[] = {
        {40, 5, 1},  {78, 5, 2},  {38, 5, 0},   {0, 5, 0},   {40, 16, 1},
        {40, 17, 0}, {78, 40, 0}, {824, 5, 21}, {863, 5, 0}, // right of the last column
    };
    const Case scrolled[] = {
        {40, 5, 5}, {78, 5, 6}, {38, 5, 0}, {78, 16, 6}, {78, 17, 0}, {680, 5, 21}, {710, 5, 0},
    };
    auto check = [this](const Case& c) {
        const QPoint at(c.x, c.y);
        const Extended p = form->table.ColumnProbabilities[c.column];
        EXPECT_EQ(HintAfterMove(at), c.column ? Text(p, 8) : QString()) << c.x << "," << c.y;
        EXPECT_EQ(ProposalAfterClick(at), c.column ? std::optional(Text(p, 17)) : std::nullopt)
            << c.x << "," << c.y;
        EXPECT_EQ(ProposalAfterClick(at, Qt::LeftButton), std::nullopt) << c.x << "," << c.y;
    };
    for (const Case& c : unscrolled)
        check(c);
    // A button released after a drag can lie above the grid.
    EXPECT_EQ(ProposalAfterClick(QPoint(40, -5)), std::nullopt);

    // The narrowest window lets the grid scroll column 5 to the first place.
    form->resize(750, form->height());
    ASSERT_TRUE(QTest::qWaitFor([this] { return Viewport()->width() < 750; }));
    form->StringGrid1->SetLeftCol(5);
    ASSERT_EQ(form->StringGrid1->LeftCol(), 5);
    ASSERT_GT(Viewport()->width(), 710);
    for (const Case& c : scrolled)
        check(c);
    EXPECT_EQ(form->table.ColumnProbabilities[1], 0.02L); // nothing changed
    EXPECT_EQ(Cell(1, 0), QStringLiteral("0.02"));
}

TEST_F(ColumnHeaderTest, TheHintShowsTheColumnsPWithEightDecimals) {
    EXPECT_EQ(HintAfterMove(Header(1)), QStringLiteral("0.02000000"));
    EXPECT_TRUE(form->StringGrid1->ShowHint());
    EXPECT_EQ(HintAfterMove(Header(6)), QStringLiteral("0.16666667"));
    EXPECT_EQ(HintAfterMove(form->StringGrid1->CellRect(6, 3).center()), QString());
    EXPECT_FALSE(form->StringGrid1->ShowHint());
    EXPECT_EQ(HintAfterMove(Header(0)), QString());
}

TEST_F(ColumnHeaderTest, AnEntryIsNormalisedAndOnlyAPBetweenZeroAndOneIsTaken) {
    const struct {
        const char* entry;
        std::optional<Extended> p; // nothing: rejected
        const char* title;
    } cases[] = {
        {"0,3", 0.3L, "0.3000"}, {"5", 0.5L, "0.5000"},       {"25", 0.25L, "0.2500"}, {"1", 0.1L, "0.1000"},
        {".3", 0.3L, "0.3000"},  {"0.125", 0.125L, "0.1250"}, {"0", {}, nullptr},      {"", {}, nullptr},
        {"1.5", {}, nullptr},    {"-0.2", {}, nullptr},       {"0,5,5", {}, nullptr},  {"1.0", {}, nullptr},
        {"0.3x", {}, nullptr},
    };
    for (const auto& c : cases) {
        const Extended pBefore = form->table.ColumnProbabilities[3];
        const QString titleBefore = Cell(3, 0);
        const std::optional<BoxSeen> message = Enter(3, QString::fromUtf8(c.entry));
        if (c.p) {
            EXPECT_EQ(message, std::nullopt) << c.entry;
            EXPECT_EQ(form->table.ColumnProbabilities[3], *c.p) << c.entry;
            EXPECT_EQ(form->table.ColumnTitles[3], c.title) << c.entry;
            EXPECT_EQ(Cell(3, 0), QString::fromUtf8(c.title)) << c.entry;
        } else {
            EXPECT_EQ(message, (BoxSeen{QStringLiteral("Fehler"), QStringLiteral("fehlerhafte Eingabe!"),
                                        QMessageBox::Critical, QStringList{QStringLiteral("OK")}}))
                << c.entry;
            EXPECT_EQ(form->table.ColumnProbabilities[3], pBefore) << c.entry;
            EXPECT_EQ(Cell(3, 0), titleBefore) << c.entry;
            EXPECT_EQ(QString::fromStdString(form->table.ColumnTitles[3]), titleBefore) << c.entry;
        }
    }
}

TEST_F(ColumnHeaderTest, TheProposalConfirmedUnchangedGivesTheSeventeenDecimalValue) {
    QString caption, prompt, proposal;
    QStringList buttons;
    OnNextModal([&](QWidget* modal) {
        auto* box = static_cast<QInputDialog*>(modal);
        caption = box->windowTitle();
        prompt = box->labelText();
        proposal = box->textValue();
        for (QAbstractButton* button : box->findChildren<QAbstractButton*>())
            buttons << button->text();
        ClickButton(box, QStringLiteral("OK"));
    });
    QTest::mouseClick(Viewport(), Qt::RightButton, {}, Header(6));
    EXPECT_EQ(caption, QStringLiteral("Binomialverteilung"));
    EXPECT_EQ(prompt, QStringLiteral("Neue Wahrscheinlichkeit (0 < p < 1) :"));
    EXPECT_EQ(proposal, QStringLiteral("0.16666666666666667"));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Abbrechen"), QStringLiteral("OK")}));
    EXPECT_EQ(form->table.ColumnProbabilities[6], ParseReal("0.16666666666666667").value);
    EXPECT_NE(form->table.ColumnProbabilities[6], 1.0L / 6.0L);
    EXPECT_EQ(form->table.ColumnTitles[6], "0.1667");
    EXPECT_EQ(Cell(6, 0), QStringLiteral("0.1667"));
}

// Without a mouse: F2 asks for the p of the selected cell's column, reached by the arrow keys.
TEST_F(ColumnHeaderTest, F2AsksForANewPOfTheSelectedCellsColumn) {
    QTest::mouseClick(Viewport(), Qt::LeftButton, {}, form->StringGrid1->CellRect(6, 4).center());
    QTest::keyClick(form->StringGrid1, Qt::Key_Right);
    ASSERT_EQ(form->StringGrid1->Col(), 7);
    QString proposal;
    OnNextModal([&](QWidget* modal) {
        auto* box = static_cast<QInputDialog*>(modal);
        proposal = box->textValue();
        auto* field = box->findChild<QLineEdit*>();
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QStringLiteral("0,35"));
        ClickButton(box, QStringLiteral("OK"));
    });
    QTest::keyClick(form->StringGrid1, Qt::Key_F2);
    CancelModalActions();
    EXPECT_EQ(proposal, QStringLiteral("0.20000000000000000"));
    EXPECT_EQ(form->table.ColumnProbabilities[7], 0.35L);
    EXPECT_EQ(Cell(7, 0), QStringLiteral("0.3500"));
    EXPECT_EQ(form->table.ColumnProbabilities[6], 1.0L / 6.0L); // the column left of it keeps its p
}

TEST_F(ColumnHeaderTest, CancellingTheBoxChangesNothing) {
    EXPECT_EQ(ProposalAfterClick(Header(2)), std::optional(QStringLiteral("0.03000000000000000")));
    EXPECT_EQ(form->table.ColumnProbabilities[2], 0.03L);
    EXPECT_EQ(Cell(2, 0), QStringLiteral("0.03"));
}

TEST_F(ColumnHeaderTest, WithNineDecimalsTheTitleIsCutToTenCharacters) {
    form->table.Decimals = 9;
    PressF5();
    ASSERT_EQ(form->StringGrid1->DefaultColWidth(), 70);
    // Right of the grid's edge, where a column out of sight would follow, is no header.
    ASSERT_LT(Viewport()->width(), 22 * 71);
    EXPECT_EQ(ProposalAfterClick(QPoint(Viewport()->width() + 5, 5)), std::nullopt);
    EXPECT_EQ(Enter(1, QStringLiteral("0.25")), std::nullopt);
    EXPECT_EQ(form->table.ColumnTitles[1], "0.25000000");
    EXPECT_EQ(Cell(1, 0), QStringLiteral("0.25000000"));
    EXPECT_EQ(HintAfterMove(Header(1)), QStringLiteral("0.25000000"));
}

TEST_F(ColumnHeaderTest, TheCellsKeepTheirValuesUntilTheNextRun) {
    std::vector<QString> before;
    for (int row = 1; row <= 100; ++row)
        before.push_back(Cell(11, row));
    const auto storedBefore = form->table.CumulativeTable[11];
    EXPECT_EQ(Enter(11, QStringLiteral("0,3")), std::nullopt);
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(Cell(11, row), before[row - 1]) << row;
    EXPECT_EQ(form->table.CumulativeTable[11], storedBefore);

    WaitUntilActive();
    PressF5();
    EXPECT_EQ(Cell(11, 0), QStringLiteral("0.3000")); // the title survives the rebuild
    EXPECT_NE(Cell(11, 51), before[50]);
    for (int row = 1; row <= 100; ++row)
        EXPECT_EQ(Cell(11, row), Cell(8, row)) << row; // the column titled 0.30
}

TEST_F(ColumnHeaderTest, BothHandlersAreSilentDuringAnF5Run) {
    TypeN(QStringLiteral("300"));
    form->StringGrid1->SetHint(QStringLiteral("before"));
    form->StringGrid1->SetShowHint(false);
    bool boxOpened = false;
    QString hintDuringRun;
    bool showHintDuringRun = true;
    QSignalSpy moved(form->StringGrid1, &StringGrid::MouseMoved);
    QSignalSpy released(form->StringGrid1, &StringGrid::MouseReleased);
    AtProgress("  1%", [&] {
        OnNextModal([&](QWidget* box) {
            boxOpened = true;
            ClickButton(box, QStringLiteral("Abbrechen"));
        });
        MoveTo(Header(1));
        hintDuringRun = form->StringGrid1->Hint();
        showHintDuringRun = form->StringGrid1->ShowHint();
        QTest::mouseClick(Viewport(), Qt::RightButton, {}, Header(1));
    });
    PressF5();
    CancelModalActions();
    EXPECT_FALSE(moved.isEmpty()); // the grid reported both, the handlers ignored them
    EXPECT_FALSE(released.isEmpty());
    EXPECT_FALSE(boxOpened);
    EXPECT_EQ(hintDuringRun, QStringLiteral("before"));
    EXPECT_FALSE(showHintDuringRun);
    EXPECT_EQ(ComputedCells(), 300 * 21);
    ExpectIdle();
}

// A run that F5 did not start shows the hint but takes no new p: the run would go on in
// that column from values of the old p.
TEST_F(ColumnHeaderTest, DuringAnOptionsBuildTheHintShowsButThePStays) {
    form->dialogs.ShowForm3 = [](const TableOptions& current) { return std::optional(current); };
    bool boxOpened = false;
    QString hintDuringRun;
    AtProgress("  1%", [&] {
        OnNextModal([&](QWidget* box) {
            boxOpened = true;
            ClickButton(box, QStringLiteral("Abbrechen"));
        });
        hintDuringRun = HintAfterMove(Header(1));
        QTest::mouseClick(Viewport(), Qt::RightButton, {}, Header(1));
    });
    form->Optionen1->trigger();
    CancelModalActions();
    EXPECT_FALSE(boxOpened);
    EXPECT_EQ(hintDuringRun, QStringLiteral("0.02000000"));
    EXPECT_EQ(form->table.ColumnProbabilities[1], 0.02L);
    EXPECT_EQ(ComputedCells(), 100 * 21);
    ExpectIdle();

    // Once the run has ended the column takes a new p again.
    EXPECT_EQ(Enter(1, QStringLiteral("0.5")), std::nullopt);
    EXPECT_EQ(form->table.ColumnProbabilities[1], 0.5L);
}

TEST_F(ColumnHeaderTest, AfterARejectedEntryTheWindowIsActiveAgain) {
    ASSERT_TRUE(Enter(3, QStringLiteral("0")));
    EXPECT_TRUE(QTest::qWaitForWindowActive(form.get(), 1000));
}

} // namespace
} // namespace stochalon::test
