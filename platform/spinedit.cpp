// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/spinedit.h"

#include "core/numbertext.h"
#include "platform/application.h"
#include "platform/keypress.h"

#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace stochalon {

SpinEdit::SpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
    lineEdit()->setText(QStringLiteral("0"));
}

void SpinEdit::SetMaxLength(int length) {
    lineEdit()->setMaxLength(length);
}

QString SpinEdit::Text() const {
    return lineEdit()->text();
}

std::int32_t SpinEdit::Value() const {
    const Parsed<std::int32_t> parsed = ParseInteger32(Text().toStdString());
    return parsed.ok() ? parsed.value : minValue_;
}

std::int64_t SpinEdit::Clamped(std::int64_t value) const {
    // With equal limits there is no range to keep.
    if (minValue_ == maxValue_)
        return value;
    return std::clamp<std::int64_t>(value, minValue_, maxValue_);
}

void SpinEdit::SetValue(std::int64_t value) {
    lineEdit()->setText(QString::number(Clamped(value)));
}

void SpinEdit::stepBy(int steps) {
    // One at a time, also for the page keys, for which Qt asks for ten.
    SetValue(std::int64_t{Value()} + (steps > 0 ? 1 : -1));
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const {
    return StepUpEnabled | StepDownEnabled;
}

bool SpinEdit::AdmitsCharacter(char32_t key) const {
    if (key < 0x20)
        return true;
    return (key >= U'0' && key <= U'9') || key == U'+' || key == U'-' ||
           key == static_cast<unsigned char>(Application::Instance().DecimalSeparator());
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const char32_t typed = TypedCharacter(*event);
    if ((enter && event->modifiers() == Qt::NoModifier && !qobject_cast<QDialog*>(window())) ||
        (typed != 0 && !AdmitsCharacter(typed))) {
        // Enter is no character of a number either; a dialog's default button takes it.
        QApplication::beep();
        event->accept();
        return;
    }
    QAbstractSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusOutEvent(event);
    // A text that is no whole number reads as the minimum and stays as it is.
    if (Clamped(Value()) != Value())
        SetValue(Value());
}

} // namespace stochalon
