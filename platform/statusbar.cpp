// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/statusbar.h"

#include "core/checked.h"
#include "platform/uifont.h"

#include <QPaintEvent>
#include <QPainter>
#include <qdrawutil.h>

namespace stochalon {

namespace {
// Clearance in pixels between a panel's text and the left and right sides of its sunken frame.
constexpr int kTextMargin = 3;
}

// The panels are fixed here: nothing adds or removes one later, so a panel's index stays valid for
// the bar's life.
StatusBar::StatusBar(std::vector<Panel> panels, QWidget* parent)
    : QWidget(parent), panels_(std::move(panels)) {
    setFixedHeight(kHeight);
    setFont(UiFont(kSmallFontPixels));
    // paintEvent fills every dirty rectangle with the window colour itself, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QString& StatusBar::PanelText(int index) const {
    return checked::At(panels_, index).text;
}

void StatusBar::SetPanelText(int index, const QString& text) {
    Panel& panel = checked::At(panels_, index);
    // An equal text returns before any repaint or signal, so a caller that sets the same text
    // after every row costs next to nothing.
    if (panel.text == text)
        return;
    panel.text = text;
    update(PanelRect(index));
    emit PanelTextChanged(index, text);
}

// A panel's left edge is the sum of the widths before it: widths 100, 80 and 60 put panel 2 at x
// 180, 60 pixels wide. The index is not checked here; callers pass a checked index or a loop
// bound.
QRect StatusBar::PanelRect(int index) const {
    int left = 0;
    for (int i = 0; i < index; ++i)
        left += panels_[static_cast<std::size_t>(i)].width;
    return {left, 0, panels_[static_cast<std::size_t>(index)].width, height()};
}

void StatusBar::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().window());
    for (int i = 0; i < static_cast<int>(panels_.size()); ++i) {
        // One pixel off the top and two off the right, so neighbouring frames keep a gap between
        // them.
        const QRect frame = PanelRect(i).adjusted(0, 1, -2, 0);
        // Panels outside the dirty area are skipped, so the repaint after SetPanelText draws only
        // that panel.
        if (!frame.intersects(event->rect()))
            continue;
        qDrawShadePanel(&painter, frame, palette(), true, 1);
        const QRect textRect = frame.adjusted(kTextMargin, 1, -kTextMargin, -1);
        painter.drawText(
            textRect, Qt::TextSingleLine | Qt::AlignVCenter | panels_[static_cast<std::size_t>(i)].alignment,
            panels_[static_cast<std::size_t>(i)].text);
    }
}

} // namespace stochalon
