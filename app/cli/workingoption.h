// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The option "--rechenweg" of the binomial questions' sub-commands: after the results and a
// blank line, the working as the windows show it, in plain text (core/workingtext.h), with
// the windows' default of four decimals. Without the option the output is the results alone.

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/working.h"
#include "core/workingtext.h"

namespace stochalon::cli {

inline constexpr OptionShape kWorkingOption{"--rechenweg", false};

// The style of a command's working.
inline WorkingStyle WorkingStyleOf(const Invocation& call) {
    return {kDefaultWorkingDecimals, call.decimalSeparator, false};
}

// Prints the working `build` makes, where the call asks for it.
template <typename Build>
void PrintWorkingIfAsked(const Invocation& call, const CallArguments& args, Build build) {
    if (args.Option(kWorkingOption.name))
        call.out << '\n' << WorkingPlainText(build(WorkingStyleOf(call)));
}

} // namespace stochalon::cli
