// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "tests/gui/modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace stochalon::test {

namespace {
// Object name that marks each polling timer, so that CancelModalActions can find the ones still
// waiting among qApp's direct children.
constexpr const char* kPollName = "stochalon_test_modal_poll";
}

::testing::AssertionResult OpenUntilFocused(QWidget& window, QWidget* focus) {
    window.show();
    window.activateWindow();
    // Both waits spin the event loop until their condition holds or QTest's timeout runs out; a
    // failure comes back as an AssertionResult that the caller can wrap in ASSERT_TRUE or
    // EXPECT_TRUE.
    if (!QTest::qWaitForWindowActive(&window))
        return ::testing::AssertionFailure() << "the window did not become active";
    // Focus is awaited only after activation, because a widget in an inactive window does not
    // report hasFocus.
    if (!QTest::qWaitFor([focus] { return focus->hasFocus(); }))
        return ::testing::AssertionFailure() << "the focus did not arrive";
    return ::testing::AssertionSuccess();
}

namespace {

// Runs `action` on the next modal window that `wanted` accepts, once it shows.
void OnNextModalWhere(std::function<bool(QWidget*)> wanted, std::function<void(QWidget*)> action) {
    // The modal that is active now, if any, is remembered so that a dialog already open when the
    // step is arranged is not taken for the next one.
    QWidget* const before = QApplication::activeModalWidget();
    // The timer is parented to qApp so it outlives this call. It fires from any running event
    // loop, including the nested one of a modal's exec, which is how the step runs while the test
    // is blocked in the call that opened the modal.
    auto* poll = new QTimer(qApp);
    poll->setObjectName(QLatin1String(kPollName));
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, before, wanted = std::move(wanted), action = std::move(action)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         // Ticks with no modal, the remembered one, one not yet visible or one the
                         // filter rejects leave the timer running for the next tick.
                         if (!modal || modal == before || !modal->isVisible() || !wanted(modal))
                             return;
                         // The timer is stopped before `action` runs, because `action` may spin a
                         // nested loop of its own; without this, the next tick would run the step
                         // again on the same modal. deleteLater is used because this code runs
                         // inside the timer's own timeout signal.
                         poll->stop();
                         poll->deleteLater();
                         action(modal);
                     });
    poll->start(5);
}

bool IsProgress(QWidget* modal) {
    return qobject_cast<QProgressDialog*>(modal) != nullptr;
}

} // namespace

void OnNextModal(std::function<void(QWidget*)> action) {
    // Progress dialogs are filtered out here, so that a progress window appearing first is skipped
    // rather than answered.
    OnNextModalWhere([](QWidget* modal) { return !IsProgress(modal); }, std::move(action));
}

void OnNextProgress(std::function<void(QProgressDialog*)> action) {
    OnNextModalWhere(IsProgress, [action = std::move(action)](QWidget* modal) {
        // The cast cannot yield null, because IsProgress accepted this widget.
        action(qobject_cast<QProgressDialog*>(modal));
    });
}

void CancelModalActions() {
    // Only direct children of qApp that carry the poll name are deleted; deleting a timer also
    // drops its connected step.
    for (QTimer* poll : qApp->findChildren<QTimer*>(QLatin1String(kPollName), Qt::FindDirectChildrenOnly))
        delete poll;
}

void ClickButton(QWidget* window, const QString& text) {
    // The text is compared exactly, including any '&' mnemonic. Hidden buttons are skipped, and
    // the first visible match is clicked.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text() == text && button->isVisible()) {
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }
    // This is a non-fatal failure: the test goes on, with the window still open.
    ADD_FAILURE() << "no button " << text.toStdString();
}

BoxSeen Describe(QWidget* messageBox) {
    BoxSeen seen;
    seen.caption = messageBox->windowTitle();
    // For a widget that is not a QMessageBox, only the caption is filled in.
    if (auto* box = qobject_cast<QMessageBox*>(messageBox)) {
        seen.text = box->text();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
    }
    return seen;
}

void AnswerNextBox(BoxSeen& seen, const QString& answer) {
    // `seen` is captured by reference, so the caller's BoxSeen must outlive the modal. `answer` is
    // copied.
    OnNextModal([&seen, answer](QWidget* modal) {
        // The box is described before the click, because the click closes it.
        seen = Describe(modal);
        ClickButton(modal, answer);
    });
}

} // namespace stochalon::test
