// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

#include "core/arithmetic_fault.h"

#include <gtest/gtest.h>

namespace stochalon {

// The kind of fault that `operation` raises; a test failure when it raises none.
template <typename Operation> FaultKind KindOf(Operation&& operation) {
    try {
        operation();
    } catch (const ArithmeticFault& fault) {
        return fault.kind();
    }
    ADD_FAILURE() << "no fault raised";
    return FaultKind::Range;
}

} // namespace stochalon
