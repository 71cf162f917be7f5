// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A field of the binomial window's pages with a note beside it: the note gives the field's
// permitted range, or, in red, why its text cannot be used, so that the user sees the fault
// where it is while the results that depend on the field show "–".

#include "core/checked.h"
#include "platform/fieldfilter.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace stochalon {

// Adds the row `label`, `field` (at most `maxLength` characters, keys through `filter`,
// narrow for whole numbers) and `note` below the rows of `grid`, whose third column holds
// the notes; the field belongs to `page`.
void AddNotedField(QWidget* page, QGridLayout* grid, const QString& label, int maxLength,
                   CharacterFilter filter, QLineEdit*& field, QLabel*& note);

// Shows `range`, or `problem` in red.
void ShowNote(QLabel* note, const std::optional<std::string>& problem, const char* range);
// Shows a remark on a usable text, in brown: no fault, but worth a look.
void ShowRemark(QLabel* note, const QString& remark);

// The number in `field`; nothing after naming the fault ("n fehlt", "n ist keine ganze
// Zahl") with the field's `name` in `problem`.
std::optional<std::int64_t> ReadWholeNumber(const QLineEdit* field, const char* name,
                                            std::optional<std::string>& problem);
// A decimal number ("," has become "." by the key filter), as ReadWholeNumber.
std::optional<Extended> ReadDecimalNumber(const QLineEdit* field, const char* name,
                                          std::optional<std::string>& problem);

} // namespace stochalon
