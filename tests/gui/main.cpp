// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// One application object for all tests, created after GoogleTest has taken its arguments.
// Without a display the tests run on the offscreen platform, test discovery included.

#include "platform/application.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// The offscreen platform reports window features it lacks; that is no test output.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && (message.contains(QLatin1String("propagateSizeHints")) ||
                                 message.contains(QLatin1String("This plugin does not support"))))
        return;
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = QDir::tempPath() + QStringLiteral("/stochalon-gui-tests");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    }
    qInstallMessageHandler(QuietMessages);

    stochalon::Application application(argc, argv);
    application.SetTitle(QStringLiteral("Stochalon"));
    // Closing a test's main window must not end the application for the tests after it.
    application.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
