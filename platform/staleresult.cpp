// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/staleresult.h"

#include "platform/accessiblenames.h"

#include <QLabel>
#include <QPalette>

namespace stochalon {

void ShowResult(QLabel* label, const std::optional<QString>& text) {
    label->setText(text.value_or(kStaleResult));
    // Greyed as well, so that a stale result reads as one at a glance.
    label->setEnabled(text.has_value());
    NameResult(label);
}

void ShowResultLines(const std::vector<QLabel*>& labels, const std::optional<std::vector<QString>>& lines) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (lines) {
            ShowResult(labels[i], i < lines->size() ? (*lines)[i] : QString());
        } else {
            labels[i]->setText(i == 0 ? kStaleResult : QString());
            labels[i]->setEnabled(false);
            NameResult(labels[i]);
        }
    }
}

void MarkStale(const std::vector<QLabel*>& labels, bool stale) {
    for (QLabel* label : labels) {
        if (!stale) {
            // Back to the palette the label inherits, which follows the desktop's.
            label->setPalette(QPalette());
            continue;
        }
        QPalette palette = label->palette();
        const QColor disabled = palette.color(QPalette::Disabled, QPalette::WindowText);
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::WindowText, disabled);
        label->setPalette(palette);
    }
}

} // namespace stochalon
