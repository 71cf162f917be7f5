// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The two buttons at the foot of every single-value dialog (binomial, hypergeometric,
// normal, Poisson), made alike in one place.

#include <QPoint>

#include <functional>

namespace stochalon {

class BitBtn;
class FixedDialog;

// "&Beenden" (97 × 41) at `closeAt` and "&Neu berechnen" (129 × 41) at `computeAt`, the
// default button, each with its pictures; a click runs the dialog's handler `onClose` or
// `onCompute` (BitBtn1Click, BitBtn2Click), guarded.
struct ResultButtons {
    BitBtn* close;
    BitBtn* compute;
};
ResultButtons CreateResultButtons(FixedDialog& dialog, QPoint closeAt, QPoint computeAt,
                                  std::function<void()> onClose, std::function<void()> onCompute);

} // namespace stochalon
