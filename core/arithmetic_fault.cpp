// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/arithmetic_fault.h"

namespace stochalon {

// Each FaultKind maps to a fixed German message with no closing full stop; DisplayMessage adds it
// where needed.
const char* ArithmeticFault::what() const noexcept {
    switch (kind_) {
    case FaultKind::FloatOverflow:
        return "Gleitkommaüberlauf";
    case FaultKind::FloatDivideByZero:
        return "Gleitkommadivision durch Null";
    case FaultKind::FloatInvalid:
        return "Ungültige Gleitkommaoperation";
    case FaultKind::IntegerOverflow:
        return "Integerüberlauf";
    case FaultKind::Range:
        return "Fehler bei Bereichsprüfung";
    }
    // Reached only for a kind_ outside the five enumerators, which then shows the range message.
    return "Fehler bei Bereichsprüfung";
}

std::string DisplayMessage(std::string_view message) {
    std::string text(message);
    // Comparing as unsigned char puts every UTF-8 byte (0x80 and up) above '.', so a message
    // ending in any letter gets a stop. "n > 0!" keeps its '!', which sorts before '.'.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

} // namespace stochalon
