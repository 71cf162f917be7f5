// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Results that follow the typing: a result whose inputs are not all usable shows "–"
// instead of a number, so that no label keeps a value beside inputs it no longer belongs
// to. Every result label of the windows that compute as the user types is set through
// ShowResult.

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QPalette;

namespace stochalon {

// What a stale result shows.
inline const QString kStaleResult = QStringLiteral("–");

// The colour of a stale result: the palette's disabled text, made as dark or as light as
// text needs to be read on the window's background (platform/contrast), so that a greyed
// result stays legible on every desktop.
QColor StaleColour(const QPalette& palette);

// `text` when the result could be computed from the current inputs, else kStaleResult in
// the stale colour.
void ShowResult(QLabel* label, const std::optional<QString>& text);

// A result of several lines, one label a line: `lines` (the labels beyond them empty), or,
// stale, kStaleResult in the first label and nothing in the others, all in the disabled
// text colour: one dash stands for the whole result.
void ShowResultLines(const std::vector<QLabel*>& labels, const std::optional<std::vector<QString>>& lines);

// Results that keep their text while their inputs change (the dialogs that compute on
// command): `stale` shows them in the stale colour, as a stale dash; the labels
// stay enabled, so that their text can still be selected. false shows them as current.
void MarkStale(const std::vector<QLabel*>& labels, bool stale);

} // namespace stochalon
