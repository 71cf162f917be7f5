// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/notedfield.h"

#include "core/keyfilters.h"
#include "core/questioninputs.h"
#include "platform/placement.h"
#include "platform/uifont.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace stochalon {
namespace {

const QColor kProblemColor{0xc0, 0x00, 0x00};
const QColor kRemarkColor{0x9a, 0x5b, 0x00};
const QColor kRangeColor{0x50, 0x50, 0x50};

void ShowNoteText(QLabel* note, const QString& text, const QColor& colour) {
    note->setText(text);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, colour);
    note->setPalette(palette);
}

} // namespace

void AddNotedField(QWidget* page, QGridLayout* grid, const QString& label, int maxLength,
                   CharacterFilter filter, QLineEdit*& field, QLabel*& note) {
    const int row = grid->rowCount();
    field = PlacedField(page, maxLength, {}, UiFont(kFormFontPixels));
    note = new QLabel;
    grid->addWidget(new QLabel(label), row, 0);
    field->setFixedWidth(filter == DigitFilter ? 90 : 170);
    SetFieldFilter(field, filter);
    grid->addWidget(field, row, 1, Qt::AlignLeft);
    grid->addWidget(note, row, 2);
}

void ShowNote(QLabel* note, const std::optional<std::string>& problem, const char* range) {
    ShowNoteText(note, problem ? QString::fromStdString(*problem) : QString::fromUtf8(range),
                 problem ? kProblemColor : kRangeColor);
}

void ShowRemark(QLabel* note, const QString& remark) {
    ShowNoteText(note, remark, kRemarkColor);
}

std::optional<std::int64_t> ReadWholeNumber(const QLineEdit* field, const char* name,
                                            std::optional<std::string>& problem) {
    return ReadWholeText(field->text().toStdString(), name, problem);
}

std::optional<Extended> ReadDecimalNumber(const QLineEdit* field, const char* name,
                                          std::optional<std::string>& problem) {
    return ReadDecimalText(field->text().toStdString(), name, problem);
}

} // namespace stochalon
