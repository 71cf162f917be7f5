#include "form.h"

#include "guard.h"

#include <QCloseEvent>
#include <QDialog>

namespace stochalon {

Form::Form(QWidget* parent) : QMainWindow(parent) {}

void Form::Activated() {
    if (onActivate_)
        RunHandler(onActivate_);
}

void Form::ShowModal(QDialog& dialog) {
    dialog.exec();
    if (!isActiveWindow()) {
        activationHandled_ = true;
        activateWindow();
    }
    Activated();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        if (activationHandled_)
            activationHandled_ = false;
        else
            Activated();
    }
    return QMainWindow::event(event);
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    if (onCloseQuery_) {
        // A fault in the query keeps the window open.
        canClose = false;
        RunHandler([&] {
            bool answer = true;
            onCloseQuery_(answer);
            canClose = answer;
        });
    }
    event->setAccepted(canClose);
}

} // namespace stochalon
