// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// One row of the command line's table of sub-commands. Each sub-command lives in a file of its
// own beside the dispatcher; the usage text is made from the rows, so a new sub-command is one
// file and one row.

#include "app/commandline.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace stochalon::cli {

// What a sub-command is called with.
struct Invocation {
    const std::vector<std::string>& args; // the sub-command's name first
    std::ostream& out;
    char decimalSeparator;
    const CommandLineServices& services;
};

struct Subcommand {
    std::string_view name;
    std::string_view arguments;   // as the usage shows them after the name
    std::string_view description; // the usage's explanation, lines separated by '\n'
    // Prints the results to `out` and returns the exit status; throws BadInput (also after
    // printing the values it could compute), WrongUsage or MissingArguments (app/cli/arguments.h)
    // or an ArithmeticFault.
    int (*run)(const Invocation& call);
};

extern const Subcommand kTableCommand;
extern const Subcommand kBinomialCommand;
extern const Subcommand kPoissonCommand;
extern const Subcommand kHypergeometricCommand;
extern const Subcommand kNormalCommand;
extern const Subcommand kIntervalCommand;
extern const Subcommand kRejectionRegionCommand;
extern const Subcommand kMinimumTrialsCommand;
extern const Subcommand kMaximumTrialsCommand;
extern const Subcommand kQuantileCommand;
extern const Subcommand kSigmaIntervalCommand;
extern const Subcommand kConfidenceIntervalCommand;
extern const Subcommand kHypothesisTestCommand;
extern const Subcommand kFourfoldTableCommand;
extern const Subcommand kDistributionCommand;
extern const Subcommand kApproximationCommand;
extern const Subcommand kRandomVariableCommand;
extern const Subcommand kBinomialSimulationCommand;
extern const Subcommand kTestSimulationCommand;

} // namespace stochalon::cli
