// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/checked.h"

namespace stochalon::checked {

void RaiseFloatFault(unsigned flags) {
    // The flags are cleared before throwing, so that the next checked computation does not find
    // these sticky flags and raise the same fault again.
    ClearFloatFaults();
    if (flags & kInvalidFlag)
        throw ArithmeticFault(FaultKind::FloatInvalid);
    if (flags & kDivideByZeroFlag)
        throw ArithmeticFault(FaultKind::FloatDivideByZero);
    // Reached only when neither the invalid nor the division-by-zero bit is set, so invalid takes
    // precedence over division by zero, which takes precedence over overflow.
    throw ArithmeticFault(FaultKind::FloatOverflow);
}

void RaiseIntegerOverflow() {
    throw ArithmeticFault(FaultKind::IntegerOverflow);
}
void RaiseRange() {
    throw ArithmeticFault(FaultKind::Range);
}

} // namespace stochalon::checked
