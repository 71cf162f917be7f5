// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/arithmetic_fault.h"
#include "platform/application.h"
#include "platform/guard.h"
#include "platform/messageboxes.h"
#include "tests/gui/modal.h"

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace stochalon {
namespace {

using test::AnswerNextBox;
using test::BoxSeen;

// The test expects the fault thrown inside RunHandler to end as a critical box captioned
// "Stochalon", with the fault kind's German text and a single OK button, and the test body to go
// on past the call.
TEST(Application, TheErrorDisplayShowsAFaultFromAHandlerAndTheProgramGoesOn) {
    BoxSeen seen;
    // The answer is arranged before the call, because the box opens and is answered while
    // RunHandler is still running.
    AnswerNextBox(seen, QStringLiteral("OK"));
    RunHandler([] { throw ArithmeticFault(FaultKind::FloatOverflow); });
    EXPECT_EQ(seen, (BoxSeen{QStringLiteral("Stochalon"),
                             QString::fromUtf8("Gleitkommaüberlauf."),
                             QMessageBox::Critical,
                             {QStringLiteral("OK")}}));
}

// The fault is thrown from a timer's timeout, that is, inside Qt's event dispatch; Guarded wraps
// the lambda so that the test sees the message box instead of the exception leaving the dispatch.
TEST(Application, AGuardedSlotKeepsTheFaultFromQtsEventDispatch) {
    BoxSeen seen;
    AnswerNextBox(seen, QStringLiteral("OK"));
    QTimer timer;
    timer.setSingleShot(true);
    // With the timer as context object, the connection goes away with the timer at the end of the
    // test.
    QObject::connect(&timer, &QTimer::timeout, &timer,
                     Guarded([] { throw ArithmeticFault(FaultKind::IntegerOverflow); }));
    // An interval of 0 only queues the timeout; it fires once events are processed, which qWaitFor
    // does while it polls.
    timer.start(0);
    // The text stays empty until the box has been seen and answered, so this waits for the
    // handler's box or for qWaitFor's timeout.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.text.isEmpty(); }));
    EXPECT_EQ(seen.text, QString::fromUtf8("Integerüberlauf."));
}

// A zero-interval single shot is queued at once, so a single ProcessMessages call must run it,
// with no waiting.
TEST(Application, ProcessMessagesDispatchesPostedEventsAtOnce) {
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    Application::Instance().ProcessMessages();
    EXPECT_TRUE(ran);
}

// The 1 ms timer is already due after the 2 ms sleep, so the loop checks only that ProcessMessages
// reaches it within twice kWindowSystemInterval of repeated calls.
TEST(Application, ProcessMessagesReachesTimersAndInputWithinItsInterval) {
    bool fired = false;
    QTimer::singleShot(1, [&] { fired = true; });
    QThread::msleep(2);
    const auto end = std::chrono::steady_clock::now() + 2 * Application::kWindowSystemInterval;
    while (!fired && std::chrono::steady_clock::now() < end)
        Application::Instance().ProcessMessages();
    EXPECT_TRUE(fired);
}

// Each case shows one box and expects its caption, text, icon and buttons; the information case
// also expects the "\r" of its input to appear as "\n".
TEST(MessageBoxes, ShowTheirGermanCaptionsAndButtons) {
    const struct {
        std::function<void()> show;
        BoxSeen expected;
    } cases[] = {
        {[] { ErrorBox(QStringLiteral("fehlerhafte Eingabe!")); },
         {QStringLiteral("Fehler"),
          QStringLiteral("fehlerhafte Eingabe!"),
          QMessageBox::Critical,
          {QStringLiteral("OK")}}},
        {[] { InformationBox(QStringLiteral("erste Zeile \rzweite Zeile")); },
         {QStringLiteral("Information"),
          QStringLiteral("erste Zeile \nzweite Zeile"),
          QMessageBox::Information,
          {QStringLiteral("OK")}}},
        {[] { ConfirmationBox(QStringLiteral("Wirklich?")); },
         {QString::fromUtf8("Bestätigung"),
          QStringLiteral("Wirklich?"),
          QMessageBox::Question,
          {QStringLiteral("&Ja"), QStringLiteral("&Nein")}}},
    };
    for (const auto& c : cases) {
        BoxSeen seen;
        // The first expected button is pressed, which for the confirmation is "&Ja".
        AnswerNextBox(seen, c.expected.buttons.front());
        c.show();
        EXPECT_EQ(seen, c.expected) << c.expected.caption.toStdString();
    }
}

TEST(MessageBoxes, AShortTextStillLeavesRoomForTheCaption) {
    int width = 0;
    int captionWidth = 0;
    test::OnNextModal([&](QWidget* box) {
        width = box->width();
        // The caption's width is measured in the box's own font.
        captionWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        test::ClickButton(box, QStringLiteral("OK"));
    });
    ErrorBox(QStringLiteral("n > 0!"));
    // The caption with the title bar's buttons beside it.
    EXPECT_GE(width, captionWidth + 100);
}

// Only "&Ja" counts as yes: "&Nein" and closing with Escape both give false.
TEST(MessageBoxes, TheConfirmationIsYesOnlyForJa) {
    BoxSeen seen;
    AnswerNextBox(seen, QStringLiteral("&Ja"));
    EXPECT_TRUE(ConfirmationBox(QStringLiteral("?")));
    AnswerNextBox(seen, QStringLiteral("&Nein"));
    EXPECT_FALSE(ConfirmationBox(QStringLiteral("?")));
    test::OnNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    EXPECT_FALSE(ConfirmationBox(QStringLiteral("?")));
}

// The modal handler notes caption, prompt and proposal, replaces the proposal with "0,3" by typing
// and confirms; the second call cancels.
TEST(InputBox, ReturnsTheEditedTextAfterOkAndNothingAfterAbbrechen) {
    QString caption, prompt, proposed;
    test::OnNextModal([&](QWidget* box) {
        caption = box->windowTitle();
        prompt = box->findChild<QLabel*>()->text();
        auto* edit = box->findChild<QLineEdit*>();
        proposed = edit->text();
        // Everything is selected first, so the typed text replaces the proposal instead of being
        // added to it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("0,3"));
        test::ClickButton(box, QStringLiteral("OK"));
    });
    const auto entered = InputBox(QStringLiteral("Binomialverteilung"),
                                  QStringLiteral("Neue Wahrscheinlichkeit (0 < p < 1) :"),
                                  QStringLiteral("0.02000000000000000"));
    EXPECT_EQ(caption, QStringLiteral("Binomialverteilung"));
    EXPECT_EQ(prompt, QStringLiteral("Neue Wahrscheinlichkeit (0 < p < 1) :"));
    EXPECT_EQ(proposed, QStringLiteral("0.02000000000000000"));
    // The comma comes back as typed: InputBox returns the text without turning it into a number.
    EXPECT_EQ(entered, QStringLiteral("0,3"));

    test::OnNextModal([](QWidget* box) { test::ClickButton(box, QStringLiteral("Abbrechen")); });
    EXPECT_EQ(InputBox(QStringLiteral("c"), QStringLiteral("p"), QStringLiteral("t")), std::nullopt);
}

} // namespace
} // namespace stochalon
