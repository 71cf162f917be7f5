// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// Reference values printed by binomialrange_reference.py (mpmath, 80 digits, printed with
// 40), kept as text: some lie beyond the extended range.

#include "core/checked.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace stochalon {

// Agreement to `relative` wherever the reference is a normal extended value; below that
// range the result must be below it too.
inline ::testing::AssertionResult AgreesWithin(Extended actual, const char* reference, Extended relative) {
    const Extended expected = std::strtold(reference, nullptr);
    if (expected < LDBL_MIN) {
        if (actual >= 0 && actual < LDBL_MIN)
            return ::testing::AssertionSuccess();
    } else if (std::fabs(actual - expected) <= relative * expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got " << static_cast<long double>(actual) << ", expected " << reference;
}

} // namespace stochalon
