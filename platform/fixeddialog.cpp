#include "fixeddialog.h"

#include "uifont.h"

#include <QKeyEvent>
#include <QScreen>

namespace stochalon {

FixedDialog::FixedDialog(const QString& caption, QSize clientSize, QWidget* parent) : QDialog(parent) {
    setWindowTitle(caption);
    // A fixed dialog border with only the close box in the caption bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(clientSize);
    setFont(UiFont(kFormFontPixels));
}

void FixedDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
}

void FixedDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace stochalon
