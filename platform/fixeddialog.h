#pragma once

// A dialog of fixed size, centred on the screen whenever it shows, that closes only
// through its own buttons and its close box: no control of ours answers to Esc.

#include <QDialog>

namespace stochalon {

class FixedDialog : public QDialog {
    Q_OBJECT

  public:
    FixedDialog(const QString& caption, QSize clientSize, QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace stochalon
