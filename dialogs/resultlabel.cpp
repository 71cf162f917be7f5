// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "dialogs/resultlabel.h"

#include "platform/accessiblenames.h"
#include "platform/staleresult.h"

#include <QLabel>
#include <QLineEdit>

namespace stochalon {

void MakeResultLabel(QLabel* label, const QString& meaning) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Selectable by keyboard would put the label into the Tab chain; the dialogs' designed
    // order holds only fields and buttons. A click gives it the focus for Strg+C.
    label->setFocusPolicy(Qt::ClickFocus);
    SetResultMeaning(label, meaning);
}

void ClearResult(QLabel* label) {
    label->clear();
    MarkStale({label}, false);
    NameResult(label);
}

void ShowCurrentResult(QLabel* label, const QString& text) {
    label->setText(text);
    MarkStale({label}, false);
    NameResult(label);
}

void GreyWhenEdited(const std::vector<QLineEdit*>& fields, const std::vector<QLabel*>& results) {
    for (QLineEdit* field : fields)
        QObject::connect(field, &QLineEdit::textChanged, field, [results] { MarkStale(results, true); });
}

} // namespace stochalon
