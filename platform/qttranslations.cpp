// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace stochalon {

void LoadQtTranslations(QCoreApplication& application) {
    // The program speaks German whatever the regional settings are, so Qt's dialogs do too.
    const QLocale locale(QLocale::German, QLocale::Germany);
    auto* translator = new QTranslator(&application);
    // "qtbase" brings the dialogs of Qt Widgets and Print Support.
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace stochalon
