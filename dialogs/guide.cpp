// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/guide.h"

#include "dialogs/windowzoom.h"
#include "platform/bitbtn.h"

#include <QHBoxLayout>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace stochalon {

GuideWindow::GuideWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Kurzanleitung"));
    resize(680, 600);

    page = new QTextBrowser;
    page->setAccessibleName(QStringLiteral("Kurzanleitung"));
    // Links in the page open outside the dialog instead of replacing the guide.
    page->setOpenExternalLinks(true);
    page->setSource(QUrl(QStringLiteral("qrc:/kurzanleitung.html")));
    closeButton = new BitBtn(QStringLiteral("&Beenden"), QStringLiteral("exit"), this);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    auto* layout = new QVBoxLayout(this);
    // With stretch factor 1 the page takes all the height the dialog gains when resized. The
    // button row keeps its height, and its leading stretch pushes the button to the right.
    layout->addWidget(page, 1);
    layout->addLayout(buttons);
    // The focus starts in the page, so arrow and page keys scroll the guide at once.
    page->setFocus();
    FollowProgramZoom(this);
}

} // namespace stochalon
