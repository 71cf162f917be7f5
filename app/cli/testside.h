// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The argument SEITE of the sub-commands that take a test: links, rechts or beidseitig.

#include "app/cli/arguments.h"

#include "core/hypothesistest.h"
#include "core/quotedtext.h"

#include <string>

namespace stochalon::cli {

inline TestSide SideArgument(const std::string& text) {
    if (text == "links")
        return TestSide::Left;
    if (text == "rechts")
        return TestSide::Right;
    if (text == "beidseitig")
        return TestSide::TwoSided;
    throw BadInput{"Das Argument SEITE (" + Quoted(text) + ") muss links, rechts oder beidseitig sein."};
}

} // namespace stochalon::cli
