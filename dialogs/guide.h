// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Module guide: the "Kurzanleitung", a short German guide to every window, key and command,
// one page from the resources. Unlike the calculating dialogs it can be resized and closed
// with Esc: it is read, not typed into.

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace stochalon {

class GuideWindow : public QDialog {
    Q_OBJECT

  public:
    explicit GuideWindow(QWidget* parent = nullptr);

    QTextBrowser* page;
    QPushButton* closeButton;
};

} // namespace stochalon
