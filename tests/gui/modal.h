// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Driving modal dialogs and message boxes from a test: the test arranges what to do with
// the next modal window, then starts the action that opens it; the arranged step runs
// inside the modal's own event loop and presses its real buttons.

#include <QMessageBox>
#include <QProgressDialog>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include <gtest/gtest.h>

namespace stochalon::test {

// Shows `window` as the main window opens a dialog, makes it the active window and waits
// until `focus` has the keyboard focus, the last step of the dialog's opening.
::testing::AssertionResult OpenUntilFocused(QWidget& window, QWidget* focus);

// Runs `action` on the next modal window once it shows. A progress window that shows on the
// way, as over a long print, closes by itself and is passed over: on a slow or busy machine it
// may show before the window the test answers.
void OnNextModal(std::function<void(QWidget* modal)> action);
// Runs `action` on the next progress window once it shows.
void OnNextProgress(std::function<void(QProgressDialog* progress)> action);

// Drops the arranged steps that no modal window has taken up.
void CancelModalActions();

// Clicks the button of `window` whose text is `text`, with the mouse.
void ClickButton(QWidget* window, const QString& text);

// What a message box showed.
struct BoxSeen {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;

    bool operator==(const BoxSeen&) const = default;
};

BoxSeen Describe(QWidget* messageBox);

// Arranges to note the next message box in `seen` and close it with the button `answer`.
void AnswerNextBox(BoxSeen& seen, const QString& answer);

} // namespace stochalon::test
