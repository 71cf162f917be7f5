// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The result label of the single-value dialogs (binomial, hypergeometric, normal, Poisson):
// emptied at the start of every computation and when the dialog is closed, so that no result
// stands beside inputs it was not computed from.

class QLabel;

namespace stochalon {

// Empties a result label.
void ClearResult(QLabel* label);

} // namespace stochalon
