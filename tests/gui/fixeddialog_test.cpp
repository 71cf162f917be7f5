// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The dialogs' shared hooks: the opening, the default button, placement, and the paint of
// the dialog as the window system brings it on screen.

#include "dialogs/berechnung.h"
#include "platform/bitbtn.h"
#include "platform/fixeddialog.h"
#include "tests/gui/modal.h"

#include <QExposeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace stochalon::test {
namespace {

// A dialog with a field and two buttons that counts its openings and paints.
class CountingDialog : public FixedDialog {
  public:
    CountingDialog() : FixedDialog(QStringLiteral("Test"), {300, 200}, nullptr) {
        field = new QLineEdit(this);
        field->setGeometry(10, 10, 100, 24);
        close = new QPushButton(QStringLiteral("&Beenden"), this);
        close->setGeometry(10, 150, 80, 30);
        compute = new QPushButton(QStringLiteral("&Neu berechnen"), this);
        compute->setGeometry(120, 150, 120, 30);
        SetDefaultButton(compute);
        connect(close, &QPushButton::clicked, this, [this] { done(1); });
        connect(compute, &QPushButton::clicked, this, [this] { ++computations; });
        SetOnActivate([this] {
            ++openings;
            field->setFocus();
        });
    }

    // Shows the dialog and waits for its opening to have run.
    void Open() {
        const int before = openings;
        show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(this));
        ASSERT_TRUE(QTest::qWaitFor([this, before] { return openings == before + 1; }));
    }

    QLineEdit* field;
    QPushButton* close;
    QPushButton* compute;
    int openings = 0;
    int computations = 0;
};

TEST(FixedDialogTest, EnterInAFieldPressesTheDefaultButtonAfterAnotherButtonClosedIt) {
    CountingDialog dialog;
    dialog.Open();
    dialog.close->setFocus();
    QTest::keyClick(dialog.close, Qt::Key_Return); // the focused button takes Enter
    EXPECT_FALSE(dialog.isVisible());
    dialog.Open();
    QTest::mouseClick(dialog.close, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.computations, 0);

    dialog.Open();
    QTest::keyClicks(dialog.field, "7");
    QTest::keyClick(dialog.field, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.computations, 1);
    EXPECT_TRUE(dialog.compute->isDefault());
    EXPECT_FALSE(dialog.close->isDefault());

    // The frame goes with the focus to a button and comes back when the focus leaves it.
    dialog.close->setFocus();
    EXPECT_TRUE(dialog.close->isDefault());
    dialog.field->setFocus();
    EXPECT_TRUE(dialog.compute->isDefault());
    EXPECT_FALSE(dialog.close->isDefault());
}

TEST(FixedDialogTest, OnlyARealOpeningRunsTheActivation) {
    CountingDialog dialog;
    dialog.Open();
    EXPECT_EQ(dialog.openings, 1);
    dialog.setWindowState(Qt::WindowMinimized);
    QTest::qWait(20);
    dialog.setWindowState(Qt::WindowNoState);
    dialog.activateWindow();
    QTest::qWait(20);
    EXPECT_EQ(dialog.openings, 1);
    dialog.hide();
    dialog.Open();
    EXPECT_EQ(dialog.openings, 2);
}

TEST(FixedDialogTest, TheFrameHasOnlyACloseBoxAndTheSameSizeAlways) {
    CountingDialog dialog;
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
}

TEST(FixedDialogTest, EveryOpeningLandsOnTheSamePlace) {
    CountingDialog centred;
    centred.Open();
    const QPoint first = centred.frameGeometry().topLeft();
    EXPECT_EQ(centred.frameGeometry().center(), centred.screen()->availableGeometry().center());
    centred.move(first + QPoint(40, 30));
    centred.hide();
    centred.Open();
    EXPECT_EQ(centred.frameGeometry().topLeft(), first);

    CountingDialog designed;
    designed.PlaceAt({491, 163});
    designed.Open();
    EXPECT_EQ(designed.frameGeometry().topLeft(), QPoint(491, 163));
}

// A computation on paint whose failure is a message box.
class FailingDialog : public CountingDialog {
  public:
    FailingDialog() {
        SetComputationInputs([this] { return field->text(); });
        SetOnPaint([this] {
            ++paints;
            ReportFailure(QStringLiteral("fehlerhafte Eingabe!"));
        });
        connect(compute, &QPushButton::clicked, this, [this] {
            RunComputation([this] { ReportFailure(QStringLiteral("fehlerhafte Eingabe!")); });
        });
    }

    void Expose() {
        QExposeEvent expose{QRegion(rect())};
        QCoreApplication::sendEvent(windowHandle(), &expose);
    }

    int paints = 0;
};

TEST(FixedDialogTest, APaintDrivenFailureIsReportedOnceForTheSameInputs) {
    FailingDialog dialog;
    int boxes = 0;
    const auto countAndClose = [&boxes](QWidget* box) {
        ++boxes;
        ClickButton(box, "OK");
    };
    OnNextModal(countAndClose);
    dialog.Open();
    ASSERT_TRUE(QTest::qWaitFor([&boxes] { return boxes == 1; }));
    const int paints = dialog.paints;
    dialog.Expose();
    QTest::qWait(50);
    EXPECT_GT(dialog.paints, paints);
    EXPECT_EQ(boxes, 1);

    // Other inputs are another failure; the command always reports.
    dialog.field->setText("1");
    OnNextModal(countAndClose);
    dialog.Expose();
    EXPECT_EQ(boxes, 2);
    OnNextModal(countAndClose);
    QTest::mouseClick(dialog.compute, Qt::LeftButton);
    EXPECT_EQ(boxes, 3);
    CancelModalActions();
}

} // namespace
} // namespace stochalon::test
