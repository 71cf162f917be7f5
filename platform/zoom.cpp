// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/zoom.h"

#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace stochalon {
namespace {

constexpr const char* kDesignFont = "stochalon.designFont";
constexpr const char* kDesignMinimum = "stochalon.designMinimum";
constexpr const char* kDesignMaximum = "stochalon.designMaximum";
constexpr const char* kShownPercent = "stochalon.zoomPercent";
constexpr const char* kScrolled = "stochalon.scrolled";

// A size's set dimensions scaled; 0 and the unlimited size stay what they are.
QSize ZoomedSize(QSize size, int percent) {
    const auto zoomed = [percent](int length) {
        return length == 0 || length == QWIDGETSIZE_MAX ? length
                                                        : std::min(Zoomed(length, percent), QWIDGETSIZE_MAX);
    };
    return {zoomed(size.width()), zoomed(size.height())};
}

// Puts the window's content into a scroll area, once, and returns the widget that holds the
// content: zoomed, it may need more room than the screen has, and a part beyond the window's
// edge must stay within reach rather than be cut. Until the first zoom the window keeps its
// layout as designed.
QWidget* ScrollContent(QWidget* window) {
    if (auto* scroll = qobject_cast<QScrollArea*>(window->property(kScrolled).value<QObject*>()))
        return scroll->widget();
    QLayout* layout = window->layout();
    if (layout == nullptr)
        return window;
    auto* content = new QWidget;
    // Takes the layout and its widgets over from the window.
    content->setLayout(layout);
    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    auto* frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->addWidget(scroll);
    window->setProperty(kScrolled, QVariant::fromValue<QObject*>(scroll));
    return content;
}

// The window as large as its content wants at the new size, or as it was made larger by
// hand, as far as the screen allows.
void ScaleWindowSize(QWidget* window, int percent) {
    const int shown =
        window->property(kShownPercent).isValid() ? window->property(kShownPercent).toInt() : 100;
    window->setProperty(kShownPercent, percent);
    // Room for the frame, which the window system adds.
    constexpr QSize kFrame{16, 48};
    const QSize screen = window->screen()->availableGeometry().size() - kFrame;
    window->setMinimumSize(
        ZoomedSize(DesignOf(window, kDesignMinimum, window->minimumSize()), percent).boundedTo(screen));
    const bool scrolled = window->property(kScrolled).isValid();
    const QWidget* content = percent != Zoom::kSteps.front() || scrolled ? ScrollContent(window) : window;
    // Room for the scroll bars, should the screen be too small after all.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    QSize wanted = content->sizeHint() + QSize(bar, bar);
    if (window->isVisible() || window->testAttribute(Qt::WA_Resized))
        wanted = wanted.expandedTo(window->size() * (double(percent) / shown));
    window->resize(wanted.expandedTo(window->minimumSize()).boundedTo(screen));
}

} // namespace

Zoom& Zoom::Instance() {
    static Zoom zoom;
    return zoom;
}

void Zoom::Larger() {
    const auto* next = std::upper_bound(kSteps.begin(), kSteps.end(), percent_);
    if (next != kSteps.end())
        Set(*next);
}

void Zoom::Smaller() {
    const auto* at = std::lower_bound(kSteps.begin(), kSteps.end(), percent_);
    if (at != kSteps.begin())
        Set(*(at - 1));
}

void Zoom::Normal() {
    Set(kSteps.front());
}

void Zoom::Set(int percent) {
    if (percent == percent_)
        return;
    percent_ = percent;
    emit Changed(percent);
}

int Zoomed(int pixels, int percent) {
    return static_cast<int>(std::lround(pixels * percent / 100.0));
}

QFont ZoomedFont(QFont font, int percent) {
    if (font.pixelSize() > 0)
        font.setPixelSize(Zoomed(font.pixelSize(), percent));
    else
        font.setPointSizeF(font.pointSizeF() * percent / 100.0);
    return font;
}

void FollowZoom(QObject* receiver, const std::function<void(int percent)>& follow) {
    Zoom& zoom = Zoom::Instance();
    if (zoom.Percent() != Zoom::kSteps.front())
        follow(zoom.Percent());
    QObject::connect(&zoom, &Zoom::Changed, receiver, follow);
}

void ScaleWidgets(QWidget* window, int percent) {
    // The window's font, set or inherited from the application, is what its widgets inherit.
    window->setFont(ZoomedFont(DesignOf(window, kDesignFont, window->font()), percent));
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // A window of its own, such as a message box, follows the zoom by itself or not at all.
        if (widget->window() != window)
            continue;
        if (widget->testAttribute(Qt::WA_SetFont))
            widget->setFont(ZoomedFont(DesignOf(widget, kDesignFont, widget->font()), percent));
        // Only the sizes the program set: those of Qt's own parts are its business.
        if (widget->minimumSize() != QSize(0, 0) || widget->property(kDesignMinimum).isValid())
            widget->setMinimumSize(
                ZoomedSize(DesignOf(widget, kDesignMinimum, widget->minimumSize()), percent));
        if (widget->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) ||
            widget->property(kDesignMaximum).isValid())
            widget->setMaximumSize(
                ZoomedSize(DesignOf(widget, kDesignMaximum, widget->maximumSize()), percent));
    }
    ScaleWindowSize(window, percent);
}

} // namespace stochalon
