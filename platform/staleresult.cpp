// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/staleresult.h"

#include "platform/accessiblenames.h"
#include "platform/contrast.h"

#include <QLabel>
#include <QPalette>

namespace stochalon {
namespace {

// The label's text in the stale colour, whether enabled or not, or in the colours it
// inherits.
void ShowStale(QLabel* label, bool stale) {
    constexpr const char* kShownStale = "stochalon.shownStale";
    if (!stale) {
        // Back to the palette the label inherits, which follows the desktop's.
        if (label->property(kShownStale).toBool())
            label->setPalette(QPalette());
        label->setProperty(kShownStale, false);
        return;
    }
    label->setProperty(kShownStale, true);
    QPalette palette = label->palette();
    const QColor colour = StaleColour(palette);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

QColor StaleColour(const QPalette& palette) {
    return Readable(palette.color(QPalette::Disabled, QPalette::WindowText), palette.color(QPalette::Window),
                    palette.color(QPalette::Active, QPalette::WindowText), kTextContrast);
}

void ShowResult(QLabel* label, const std::optional<QString>& text) {
    label->setText(text.value_or(kStaleResult));
    // Greyed as well, so that a stale result reads as one at a glance.
    label->setEnabled(text.has_value());
    ShowStale(label, !text.has_value());
    NameResult(label);
}

void ShowResultLines(const std::vector<QLabel*>& labels, const std::optional<std::vector<QString>>& lines) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (lines) {
            ShowResult(labels[i], i < lines->size() ? (*lines)[i] : QString());
        } else {
            labels[i]->setText(i == 0 ? kStaleResult : QString());
            labels[i]->setEnabled(false);
            ShowStale(labels[i], true);
            NameResult(labels[i]);
        }
    }
}

void MarkStale(const std::vector<QLabel*>& labels, bool stale) {
    for (QLabel* label : labels)
        ShowStale(label, stale);
}

} // namespace stochalon
