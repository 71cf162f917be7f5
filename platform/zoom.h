// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program's zoom, for a table and charts read from the back of a classroom: one setting
// for the whole run, in steps from 100 % to 300 %, that the windows laid out by layouts
// follow (the main window's table, the binomial window and its pages, the four-field table,
// the probability calculator, the guide). The dialogs laid out at fixed pixel positions keep
// their size: their design has no room to grow into. The setting is not stored; every run
// starts at 100 %.

#include <QFont>
#include <QObject>
#include <QVariant>

#include <array>
#include <functional>

class QWidget;

namespace stochalon {

class Zoom : public QObject {
    Q_OBJECT

  public:
    static constexpr std::array kSteps{100, 125, 150, 175, 200, 250, 300};

    static Zoom& Instance();

    int Percent() const { return percent_; }
    // One step up or down; at either end nothing changes.
    void Larger();
    void Smaller();
    // Back to 100 %.
    void Normal();

  signals:
    void Changed(int percent);

  private:
    void Set(int percent);

    int percent_ = kSteps.front();
};

// `pixels` of the design at `percent`.
int Zoomed(int pixels, int percent);
// A font of the design at `percent`, in pixels or points as it was given.
QFont ZoomedFont(QFont font, int percent);

// What `object`'s property `name` was before its first scaling: `now` at that time, kept on
// the object, so that every scaling starts from the design and steps up and down never
// round away from it.
template <typename Value> Value DesignOf(QObject* object, const char* name, const Value& now) {
    const QVariant stored = object->property(name);
    if (stored.isValid())
        return stored.value<Value>();
    object->setProperty(name, QVariant::fromValue(now));
    return now;
}

// Calls `follow` with the zoom now and at every change of it, for as long as `receiver`
// lives.
void FollowZoom(QObject* receiver, const std::function<void(int percent)>& follow);

// Scales the fonts and the fixed or least sizes set on `window`'s widgets to `percent` of
// what they were when first scaled, which is their design; the layouts do the rest. The
// window itself grows to what its layout needs, as far as the screen allows.
void ScaleWidgets(QWidget* window, int percent);

} // namespace stochalon
