// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/accessiblenames.h"

#include "platform/staleresult.h"

#include <QLabel>
#include <QVariant>

namespace stochalon {
namespace {

// These are the names of the properties that store a result's meaning and its mode on the label
// itself. NameResult can then rename the label from the label alone after each new text.
constexpr char kMeaning[] = "resultMeaning";
constexpr char kMeaningInText[] = "resultMeaningInText";
const QString kNoResult = QStringLiteral("kein Ergebnis");

} // namespace

void NameField(QWidget* control, const QLabel* name, const QLabel* range) {
    // Whitespace is collapsed first, so a trailing " =" or ":" is found. "=" is stripped before
    // ":", so "&Anzahl n =" becomes "&Anzahl n", and then "Anzahl n" once '&' is removed.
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
    result->setProperty(kMeaningInText, false);
    NameResult(result);
}

void SetResultMeaningInText(QLabel* result, const QString& meaning) {
    result->setProperty(kMeaning, meaning.simplified());
    result->setProperty(kMeaningInText, true);
    NameResult(result);
}

void NameResult(QLabel* result) {
    const QString meaning = result->property(kMeaning).toString();
    // The dash of a stale result means nothing when read out.
    const bool stale = result->text() == kStaleResult;
    // A value of several lines is read as one, with its lines joined by "; ".
    const QString value = stale ? kNoResult : QString(result->text()).replace('\n', QStringLiteral("; "));
    QString name;
    // If the text carries its own meaning, an empty value gives the meaning alone ("E(X)"), a
    // stale value gives "E(X) = kein Ergebnis", and otherwise the value is read by itself.
    // Otherwise meaning and value are joined by a space, "P(X ≤ b) = 0,0443", or whichever one is
    // not empty stands alone.
    if (result->property(kMeaningInText).toBool())
        name = value.isEmpty() ? meaning : stale ? meaning + QStringLiteral(" = ") + value : value;
    else
        name = meaning.isEmpty() || value.isEmpty() ? meaning + value : meaning + ' ' + value;
    result->setAccessibleName(name);
}

} // namespace stochalon
