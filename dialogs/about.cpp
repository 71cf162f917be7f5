// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/about.h"

#include "core/version.h"

#include <QIcon>
#include <QtGlobal>

namespace stochalon {

AboutBox::AboutBox(QWidget* parent) : QMessageBox(parent) {
    setWindowTitle(QStringLiteral("Über Stochalon"));
    setIconPixmap(QIcon(QStringLiteral(":/stochalon.xpm")).pixmap(32, 32));
    setTextFormat(Qt::RichText);
    // The Qt version the program runs with, which can differ from the one it was built with.
    setText(QStringLiteral("<h3>Stochalon " STOCHALON_VERSION "</h3>"
                           "<p>Tabellen und Einzelwerte von Wahrscheinlichkeitsverteilungen "
                           "für Schule und Unterricht.</p>"
                           "<p>Copyright © 2026 Die Autorinnen und Autoren von Stochalon</p>"
                           "<p>Lizenz: <a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">GNU General "
                           "Public License, Version 3 oder neuer</a></p>"
                           // Qt's text keeps a line whole only as a paragraph; inside one it
                           // breaks the short name at its hyphens.
                           "<p style=\"white-space:pre\">Kurzname der Lizenz: GPL-3.0-or-later</p>"
                           "<p>Qt-Version: %1</p>")
                .arg(QString::fromLatin1(qVersion())));
    setDefaultButton(addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
}

} // namespace stochalon
