// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/accessiblenames.h"

#include "platform/staleresult.h"

#include <QLabel>
#include <QVariant>

namespace stochalon {
namespace {

constexpr char kMeaning[] = "resultMeaning";

} // namespace

void NameField(QWidget* control, const QLabel* name, const QLabel* range) {
    QString text = name->text().simplified();
    for (const QString& sign : {QStringLiteral("="), QStringLiteral(":")})
        if (text.endsWith(sign))
            text = text.chopped(1).trimmed();
    control->setAccessibleName(text.remove('&'));
    if (range != nullptr)
        control->setAccessibleDescription(range->text().trimmed());
}

void SetResultMeaning(QLabel* result, const QString& meaning) {
    // A meaning of two lines reads as one.
    result->setProperty(kMeaning, meaning.simplified());
    NameResult(result);
}

void NameResult(QLabel* result) {
    const QString meaning = result->property(kMeaning).toString();
    // The dash of a stale result means nothing when read out.
    const QString value = result->text() == kStaleResult ? QStringLiteral("kein Ergebnis") : result->text();
    result->setAccessibleName(meaning.isEmpty() || value.isEmpty() ? meaning + value : meaning + ' ' + value);
}

} // namespace stochalon
