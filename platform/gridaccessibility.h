// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The string grid as assistive technology sees it: a table whose rows and columns are the
// grid's scrollable ones, with the fixed column (k) as row headers and the fixed row (p or
// the column's title) as column headers; every cell reads its text, and the selected cell is
// the focused and selected one. A screen reader learns where the selection went at once, and
// of new texts while a table run fills the grid once for a batch of rows, not for every cell.

namespace stochalon {

class StringGrid;

// Makes Qt ask us for the accessible interface of every StringGrid; StringGrid calls it.
void InstallGridAccessibility();

// What the grid tells assistive technology of: the selected cell moved, a cell's text in
// `row` changed, the number of rows or columns changed.
void AnnounceSelection(StringGrid* grid);
void AnnounceTextChanged(StringGrid* grid, int row);
void AnnounceResized(StringGrid* grid);

} // namespace stochalon
