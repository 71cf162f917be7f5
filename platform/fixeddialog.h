// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The program's dialogs: fixed size, only a close box in the frame, placed the same way at
// every opening, closed only through their own buttons and the close box (no control of
// ours answers to Esc). They offer the hooks the dialogs' handlers hang on: the opening,
// the window system's paint of the dialog, and the default button.

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QPushButton;

namespace stochalon {

class FixedDialog : public QDialog {
    Q_OBJECT

  public:
    // Centred on the screen, frame included, unless PlaceAt names a place.
    FixedDialog(const QString& caption, QSize clientSize, QWidget* parent);

    // The dialog's frame opens with its top-left corner at `frameTopLeft` on the screen.
    void PlaceAt(QPoint frameTopLeft) { designedPlace_ = frameTopLeft; }

    // Runs once per opening, queued after the dialog has shown, so that its computation
    // and message boxes come with the dialog on screen. Not again when a message box hands
    // activation back, the dialog is restored from minimised, or the user comes back
    // from another program.
    void SetOnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }

    // Runs whenever the window system shows the dialog on screen: at its opening and when
    // a covered part is uncovered. The dialog's own repaints (a changed label, a blinking
    // cursor) do not count.
    void SetOnPaint(std::function<void()> handler) { onPaint_ = std::move(handler); }
    // Runs at the first of those paints of each opening, before the paint handler: the
    // place to move the focus. A later paint (the dialog uncovered, moved back on screen,
    // restored) must not move it: a digit typed next would land in a field the user did
    // not choose.
    void SetOnOpeningPaint(std::function<void()> handler) { onOpeningPaint_ = std::move(handler); }

    // A computation that also runs on paint reports a failure once for the same inputs:
    // closing the message box uncovers the dialog, and the same box must not come back at
    // once. `inputs` describes what the computation read (the fields' texts). The reported
    // inputs are forgotten at each opening and after every run without failure.
    void SetComputationInputs(std::function<QString()> inputs) { inputs_ = std::move(inputs); }
    // Runs `computation` as the command "compute" does: its failures are always reported.
    void RunComputation(const std::function<void()>& computation);
    // Shows `message` in an error box for the running computation, unless it is a
    // paint-driven run with the inputs of the last reported failure.
    void ReportFailure(const QString& message);

    // Enter in a field presses `button`; a focused button takes Enter itself, and the
    // default frame returns to `button` whenever the focus leaves a button.
    void SetDefaultButton(QPushButton* button);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    void RestoreDefaultButton();
    void RunPaintDriven();
    // Runs `report` unless a paint-driven run repeats the last reported failure.
    void Report(const std::function<void()>& report);

    std::optional<QPoint> designedPlace_;
    std::function<void()> onActivate_;
    std::function<void()> onPaint_;
    std::function<void()> onOpeningPaint_;
    bool openingPainted_ = false;
    std::function<QString()> inputs_;
    QPointer<QPushButton> defaultButton_;
    bool exposeWatched_ = false;
    bool computing_ = false;
    bool paintDriven_ = false;
    bool failed_ = false; // the running computation has met a failure
    std::optional<QString> lastReportedInputs_;
};

} // namespace stochalon
