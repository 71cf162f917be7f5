#include "busystate.h"

namespace stochalon {

BusyState::BusyState(QWidget* cursorOwner, std::initializer_list<QWidget*> buttons)
    : cursor_({cursorOwner}), buttons_(buttons.begin(), buttons.end()) {
    for (const auto& button : buttons_)
        button->setEnabled(false);
}

BusyState::~BusyState() {
    for (const auto& button : buttons_)
        if (button)
            button->setEnabled(true);
}

} // namespace stochalon
