// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/bitbtn.h"

#include <QIcon>

namespace stochalon {

BitBtn::BitBtn(const QString& caption, const QString& pictureName, QWidget* parent)
    : QPushButton(caption, parent) {
    QIcon picture;
    // Both images go into one icon, so Qt shows the "-disabled" picture on a disabled button
    // instead of greying the normal one.
    picture.addFile(QStringLiteral(":/buttons/%1.png").arg(pictureName), {}, QIcon::Normal);
    picture.addFile(QStringLiteral(":/buttons/%1-disabled.png").arg(pictureName), {}, QIcon::Disabled);
    setIcon(picture);
    setIconSize({20, 20});
}

} // namespace stochalon
