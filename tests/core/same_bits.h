// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

#include "core/checked.h"

#include <cstring>
#include <limits>

namespace stochalon {

// The same extended number: sign, exponent and all 64 mantissa bits (not the padding).
inline bool SameBits(Extended a, Extended b) {
    static_assert(std::numeric_limits<Extended>::digits == 64);
    return std::memcmp(&a, &b, 10) == 0;
}

} // namespace stochalon
