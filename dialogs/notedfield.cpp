// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/notedfield.h"

#include "core/keyfilters.h"
#include "core/questioninputs.h"
#include "platform/contrast.h"
#include "platform/placement.h"
#include "platform/uifont.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace stochalon {
namespace {

// The notes' colours on a light background; on a dark one they lighten as far as their text
// needs (platform/contrast), so that a red reason stays red and legible on every desktop.
const QColor kProblemColor{0xc0, 0x00, 0x00};
const QColor kRemarkColor{0x9a, 0x5b, 0x00};
const QColor kRangeColor{0x50, 0x50, 0x50};

// The note is the field's description for a screen reader too: its range, or why its text
// cannot be used.
void ShowNoteText(const NotedField& input, const QString& text, const QColor& colour) {
    QLabel* note = input.note;
    note->setText(text);
    // Measured against the page's colours: the note's own text colour is the last note's.
    const QPalette page = note->parentWidget() != nullptr ? note->parentWidget()->palette() : QPalette();
    input.field->setAccessibleDescription(text);
    QPalette palette = note->palette();
    palette.setColor(QPalette::WindowText, Readable(colour, page.color(QPalette::Window),
                                                    page.color(QPalette::WindowText), kTextContrast));
    note->setPalette(palette);
}

} // namespace

NotedField AddNotedField(QWidget* page, QGridLayout* grid, const FieldShape& shape) {
    const int row = grid->rowCount();
    NotedField input{PlacedField(page, shape.maxLength, {}, UiFont(kFormFontPixels)), new QLabel, shape.name,
                     shape.range};
    const QString label = shape.label != nullptr ? QString::fromUtf8(shape.label)
                                                 : QStringLiteral("&") + QString::fromUtf8(shape.name);
    auto* labelWidget = new QLabel(label + QStringLiteral(" ="));
    labelWidget->setBuddy(input.field);
    grid->addWidget(labelWidget, row, 0);
    input.field->setAccessibleName(QString::fromUtf8(shape.name));
    input.field->setAccessibleDescription(QString::fromUtf8(shape.range));
    input.field->setFixedWidth(shape.filter == DigitFilter ? 90 : 170);
    SetFieldFilter(input.field, shape.filter);
    grid->addWidget(input.field, row, 1, Qt::AlignLeft);
    grid->addWidget(input.note, row, 2);
    return input;
}

void ShowNote(const NotedField& input, const std::optional<std::string>& problem) {
    ShowNoteText(input, problem ? QString::fromStdString(*problem) : QString::fromUtf8(input.range),
                 problem ? kProblemColor : kRangeColor);
}

void ShowRemark(const NotedField& input, const QString& remark) {
    ShowNoteText(input, remark, kRemarkColor);
}

FieldReading<std::int64_t> ReadWholeNumber(const NotedField& input) {
    return ReadWholeText(input.field->text().toStdString(), input.name);
}

FieldReading<ExactProbability> ReadProbability(const NotedField& input) {
    return ReadProbabilityText(input.field->text().toStdString(), input.name);
}

} // namespace stochalon
