// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/sharedinputs.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace stochalon {
namespace {

// Copies every change of `field`'s text to the others of `fields`. A field that already
// shows the text is left alone, so that the copies do not echo back and forth.
void Join(std::vector<QLineEdit*>& fields, QLineEdit* field, QObject* context) {
    fields.push_back(field);
    QObject::connect(field, &QLineEdit::textChanged, context, [&fields, field](const QString& text) {
        for (QLineEdit* other : fields)
            if (other != field && other->text() != text)
                other->setText(text);
    });
}

} // namespace

void SharedBinomialInputs::Share(QLineEdit* nField, QLineEdit* pField) {
    if (nField != nullptr)
        Join(nFields_, nField, this);
    if (pField != nullptr)
        Join(pFields_, pField, this);
}

void SharedBinomialInputs::Set(const QString& n, const QString& p) {
    for (const auto& [fields, text] : {std::pair{&nFields_, &n}, std::pair{&pFields_, &p}})
        for (QLineEdit* field : *fields) {
            const QSignalBlocker block(field);
            field->setText(*text);
        }
    emit Reset();
}

} // namespace stochalon
