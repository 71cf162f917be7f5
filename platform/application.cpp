// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/application.h"

#include "core/arithmetic_fault.h"
#include "platform/messageboxes.h"

#include <QEvent>
#include <QLocale>

// Resources live in this static library; the program's code references nothing in them,
// so their registration has to be called for explicitly (outside any namespace).
static void InitResources() {
    Q_INIT_RESOURCE(stochalon);
}

namespace stochalon {

char SystemDecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    return separator.size() == 1 && separator[0].unicode() < 0x80 ? separator[0].toLatin1() : '.';
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    InitResources();
    ReadDecimalSeparator();
}

Application& Application::Instance() {
    return *static_cast<Application*>(QCoreApplication::instance());
}

void Application::SetTitle(const QString& title) {
    title_ = title;
    // The application name, not the display name: Qt would append a display name to
    // every window caption.
    setApplicationName(title);
}

void Application::ProcessMessages() {
    const auto now = std::chrono::steady_clock::now();
    if (now - windowSystemReached_ < kWindowSystemInterval) {
        sendPostedEvents();
        return;
    }
    windowSystemReached_ = now;
    processEvents(QEventLoop::AllEvents);
}

void Application::ShowException(const ArithmeticFault& fault) {
    ShowMessageBox(QMessageBox::Critical, title_, QString::fromStdString(DisplayMessage(fault.what())),
                   BoxButtons::Ok);
}

bool Application::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
    return QApplication::event(event);
}

void Application::ReadDecimalSeparator() {
    decimalSeparator_ = SystemDecimalSeparator();
}

} // namespace stochalon
