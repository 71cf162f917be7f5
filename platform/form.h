// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A program window with the events its handlers need: activation, the close query and
// modal dialogs that hand activation back before the call that showed them returns.

#include <QMainWindow>

#include <functional>

class QDialog;

namespace stochalon {

class Form : public QMainWindow {
    Q_OBJECT

  public:
    explicit Form(QWidget* parent = nullptr);

    // Runs whenever the form becomes the active window coming from another of the program's
    // windows, and the first time when it shows; not when the user comes back from another
    // program.
    void SetOnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
    // Asked whenever the form is about to close, whichever way; clearing the flag keeps it open.
    void SetOnCloseQuery(std::function<void(bool& canClose)> handler) { onCloseQuery_ = std::move(handler); }

    // Shows `dialog` modally and returns when it has closed. Activation comes back to this
    // form, and its activation handler runs, before the call returns, so that whatever
    // the caller does next comes after it.
    void ShowModal(QDialog& dialog);

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Activated();

    std::function<void()> onActivate_;
    std::function<void(bool&)> onCloseQuery_;
    // The window system's activation after a modal dialog arrives later; ShowModal has
    // already run the handler for it.
    bool activationHandled_ = false;
    // The form lost activation to another program.
    bool leftProgram_ = false;
};

} // namespace stochalon
