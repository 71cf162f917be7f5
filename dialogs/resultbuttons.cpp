// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/resultbuttons.h"

#include "platform/bitbtn.h"
#include "platform/fixeddialog.h"
#include "platform/guard.h"
#include "platform/uifont.h"

namespace stochalon {

ResultButtons CreateResultButtons(FixedDialog& dialog, QPoint closeAt, QPoint computeAt,
                                  std::function<void()> onClose, std::function<void()> onCompute) {
    auto* close = new BitBtn(QStringLiteral("&Beenden"), QStringLiteral("exit"), &dialog);
    auto* compute = new BitBtn(QStringLiteral("&Neu berechnen"), QStringLiteral("recalc"), &dialog);
    // Both buttons use the form font of the single-value dialogs.
    for (BitBtn* button : {close, compute})
        button->setFont(UiFont(kFormFontPixels));
    // Placed by fixed geometry, not by a layout; the sizes are the same in every dialog.
    close->setGeometry({closeAt, QSize(97, 41)});
    compute->setGeometry({computeAt, QSize(129, 41)});
    // Compute, not close, is the default.
    dialog.SetDefaultButton(compute);
    // Each handler is moved into Guarded, so every dialog's clicks run wrapped the same way.
    QObject::connect(close, &QPushButton::clicked, &dialog, Guarded(std::move(onClose)));
    QObject::connect(compute, &QPushButton::clicked, &dialog, Guarded(std::move(onCompute)));
    return {close, compute};
}

} // namespace stochalon
