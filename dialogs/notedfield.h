// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A field of a page with a note beside it: the note gives the field's permitted range, or,
// in red, why its text cannot be used, so that the user sees the fault where it is while
// the results that depend on the field show "–".

#include "core/checked.h"
#include "core/exactprobability.h"
#include "core/fieldreading.h"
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

// What a field is: its name as the notes and the messages name it ("n", "p₀", "α"), its
// range as the note shows it while the text is usable ("(1 ≤ n ≤ 16000)"), how many
// characters it takes and which keys reach it (narrow for whole numbers), and its label
// with the access letter marked by "&" where the name alone has no letter to give: a Greek
// or subscripted name gets a word ("Ni&veau α"); without it, the label is the name with
// its first letter as the key ("&n").
struct FieldShape {
    const char* name = "";
    const char* range = "";
    int maxLength = 0;
    CharacterFilter filter = nullptr;
    const char* label = nullptr;
};

// A field on a page, with its note.
struct NotedField {
    QLineEdit* field = nullptr;
    QLabel* note = nullptr;
    const char* name = "";
    const char* range = "";
};

// Adds the row "label =", the field and its note below the rows of `grid`, whose third
// column holds the notes; the field belongs to `page` and is the label's buddy, so that Alt
// and the label's letter reach it.
NotedField AddNotedField(QWidget* page, QGridLayout* grid, const FieldShape& shape);

// Shows the field's range, or `problem` in red.
void ShowNote(const NotedField& input, const std::optional<std::string>& problem);
// Shows a remark on a usable text, in brown: no fault, but worth a look.
void ShowRemark(const NotedField& input, const QString& remark);

// The field's text as a whole number, or as a probability typed as a decimal or a fraction,
// or why it is none (core/fieldreading.h).
FieldReading<std::int64_t> ReadWholeNumber(const NotedField& input);
FieldReading<ExactProbability> ReadProbability(const NotedField& input);

} // namespace stochalon
