// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// Takes the picture software centres show of the program: the main window as it opens, with
// its table for n = 100, drawn by the program itself on the offscreen platform, so that the
// picture always shows the current program and needs no display.

#include "app/mainform.h"
#include "platform/application.h"

#include <QPixmap>

#include <iostream>

int main(int argc, char** argv) {
    using namespace stochalon;
    if (argc != 2) {
        std::cerr << "Aufruf: stochalon_screenshot BILD.png\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application application(argc, argv);
    application.SetTitle(QStringLiteral("Stochalon"));
    // Creating the window computes its table.
    TForm1 form;
    form.show();
    if (!form.grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::cerr << "Das Bild " << argv[1] << " konnte nicht gespeichert werden.\n";
        return 1;
    }
    return 0;
}
