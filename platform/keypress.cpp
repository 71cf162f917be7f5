// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "platform/keypress.h"

#include "platform/guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

namespace stochalon {
namespace {

// Holds a widget's handler as a child object, so that it goes away with the widget.
class KeyPressHook : public QObject {
  public:
    KeyPressHook(QWidget* owner, const char* role, KeyPressHandler handler)
        : QObject(owner), handler_(std::move(handler)) {
        setObjectName(QLatin1String(role));
    }

    void Run(char32_t& key) const { handler_(key); }

  private:
    KeyPressHandler handler_;
};

constexpr const char* kControlRole = "stochalon_keypress";
constexpr const char* kPreviewRole = "stochalon_keypreview";

KeyPressHook* FindHook(const QWidget* widget, const char* role) {
    return widget->findChild<KeyPressHook*>(QLatin1String(role), Qt::FindDirectChildrenOnly);
}

// A key event that types `key`, as the control would receive it from the keyboard.
QKeyEvent ReplacementEvent(const QKeyEvent& original, char32_t key) {
    if (key == kBackspaceCharacter)
        return QKeyEvent(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(),
                         original.isAutoRepeat());
    const QString text = QString::fromUcs4(&key, 1);
    const int code =
        key <= 0xFFFF ? static_cast<int>(QChar::toUpper(static_cast<char16_t>(key))) : int{Qt::Key_unknown};
    return QKeyEvent(QEvent::KeyPress, code, original.modifiers(), text, original.isAutoRepeat());
}

// Sees every key press of the application before its receiver and runs the form's and
// the control's handlers on the typed character.
class KeyPressDispatcher : public QObject {
  public:
    explicit KeyPressDispatcher(QObject* parent) : QObject(parent) {}

    static void EnsureInstalled() {
        static QPointer<KeyPressDispatcher> instance;
        if (!instance) {
            instance = new KeyPressDispatcher(qApp);
            qApp->installEventFilter(instance);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || sendingReplacement_ || !watched->isWidgetType())
            return false;
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        // A key the receiver ignores travels on to its parents; it was typed once.
        if (IsPropagationOf(*keyEvent, watched))
            return false;
        auto* control = static_cast<QWidget*>(watched);
        last_ = {keyEvent, keyEvent->timestamp(), control};

        const char32_t typed = TypedCharacter(*keyEvent);
        // A key filter decides what a field receives; a button takes its keys itself, so
        // that Space presses it whatever the form's preview admits into the fields.
        if (typed == 0 || qobject_cast<QAbstractButton*>(control))
            return false;
        char32_t key = 0;
        // A fault in a handler ends the key's processing: the character is not typed.
        RunHandler([&] {
            char32_t handled = typed;
            if (const KeyPressHook* preview = FindHook(control->window(), kPreviewRole))
                preview->Run(handled);
            if (const KeyPressHook* own = handled != 0 ? FindHook(control, kControlRole) : nullptr)
                own->Run(handled);
            key = handled;
        });
        if (key == typed)
            return false;
        if (key != 0) {
            QKeyEvent replacement = ReplacementEvent(*keyEvent, key);
            sendingReplacement_ = true;
            QCoreApplication::sendEvent(control, &replacement);
            sendingReplacement_ = false;
        }
        keyEvent->accept();
        return true;
    }

  private:
    struct Delivery {
        const QKeyEvent* event = nullptr;
        quint64 timestamp = 0;
        QPointer<QWidget> receiver;
    };

    bool IsPropagationOf(const QKeyEvent& event, QObject* watched) const {
        return &event == last_.event && event.timestamp() == last_.timestamp && last_.receiver &&
               watched != last_.receiver && static_cast<QWidget*>(watched)->isAncestorOf(last_.receiver);
    }

    Delivery last_;
    bool sendingReplacement_ = false;
};

void Install(QWidget* widget, const char* role, KeyPressHandler handler) {
    KeyPressDispatcher::EnsureInstalled();
    delete FindHook(widget, role);
    new KeyPressHook(widget, role, std::move(handler));
}

} // namespace

char32_t TypedCharacter(const QKeyEvent& event) {
    // Backspace with Ctrl or Alt still deletes backwards (a word at a time), so it counts as
    // backspace for the handlers.
    if (event.key() == Qt::Key_Backspace)
        return kBackspaceCharacter;
    // Ctrl chords are commands (shortcuts, Ctrl+A/C/V/X/Z). A character typed with Alt or
    // Meta held is typed all the same, and Ctrl with Alt is how AltGr ("@", "€", "{" on a
    // German keyboard) arrives on some systems.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return 0;
    const QString text = event.text();
    if (text.isEmpty() || !text[0].isPrint())
        return 0;
    return text.toUcs4().front();
}

void SetKeyPressHandler(QWidget* control, KeyPressHandler handler) {
    Install(control, kControlRole, std::move(handler));
}

void SetKeyPreview(QWidget* form, KeyPressHandler handler) {
    Install(form, kPreviewRole, std::move(handler));
}

} // namespace stochalon
