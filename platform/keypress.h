// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Key press with replacement. A handler receives each character typed into a control and
// may replace it or swallow it (by setting it to 0) before the control sees it. With key
// preview a form's handler runs first, for every character typed anywhere in the form but
// into a button: buttons take their keys (Space) themselves.

#include <QKeyEvent>
#include <QWidget>

#include <functional>

namespace stochalon {

using KeyPressHandler = std::function<void(char32_t& key)>;

inline constexpr char32_t kBackspaceCharacter = 8;

// The character a key press types: 8 for backspace (with any modifier), else the printable
// character of its text, also when Alt, Meta or AltGr is held. Keys that type nothing
// (function, cursor and editing keys, Enter, Esc, Tab) and Ctrl chords give 0: they are
// commands and reach the control unchanged.
char32_t TypedCharacter(const QKeyEvent& event);

// The control's key-press handler.
void SetKeyPressHandler(QWidget* control, KeyPressHandler handler);
// Key preview: `handler` runs for every character typed into any control of `form` that is
// not a button, before that control's own handler.
void SetKeyPreview(QWidget* form, KeyPressHandler handler);

} // namespace stochalon
