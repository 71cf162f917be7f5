// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The sub-commands of the school questions (smallest n, quantiles, σ-intervals, confidence
// intervals): they judge their inputs as the window's pages do and print the pages' lines.

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/arithmetic_fault.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace stochalon::cli {

// Ends the command with the first of the problems, in the page's words.
inline void RequireNoProblem(std::initializer_list<std::optional<std::string>> problems) {
    for (const auto& problem : problems)
        if (problem)
            throw BadInput{DisplayMessage(*problem)};
}

inline int PrintLines(const Invocation& call, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        call.out << line << '\n';
    return kExitOk;
}

} // namespace stochalon::cli
