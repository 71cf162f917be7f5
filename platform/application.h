// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

#include <QApplication>
#include <QString>

#include <chrono>

namespace stochalon {

class ArithmeticFault;

// The decimal separator of the user's regional settings; "." when they name none that fits
// in one character. Needs no application object, so the command line uses it too.
char SystemDecimalSeparator();

// The application object: title, event processing on request, the error display for
// faults, and the user's decimal separator.
class Application : public QApplication {
    Q_OBJECT

  public:
    Application(int& argc, char** argv);

    static Application& Instance();

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    // Dispatches the events that are pending, then returns. Events posted within the
    // program (repaints, queued calls) go out at every call. The window system's input and
    // the timers take a system call to reach, dearer than a table cell's arithmetic; they
    // are reached when kWindowSystemInterval has passed since the last time, so input
    // waits at most that long, far below what anyone notices.
    void ProcessMessages();

    static constexpr std::chrono::microseconds kWindowSystemInterval{250};

    // The error display: the fault's message in an error box captioned with the title.
    void ShowException(const ArithmeticFault& fault);

    // The decimal separator of the user's regional settings; "." when they name none
    // that fits in one character. Read at start and again when the settings change.
    char DecimalSeparator() const { return decimalSeparator_; }

  protected:
    bool event(QEvent* event) override;

  private:
    void ReadDecimalSeparator();

    QString title_;
    char decimalSeparator_ = '.';
    std::chrono::steady_clock::time_point windowSystemReached_{};
};

} // namespace stochalon
