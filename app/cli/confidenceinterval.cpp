// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/confidenceinterval.h"
#include "core/intervalworking.h"

namespace stochalon::cli {
namespace {

// N and K are read as whole numbers, and GAMMA as an exact probability, defaulting to
// kDefaultConfidence when only three positional arguments are given. All three are judged together
// before anything is computed.
int PrintConfidenceIntervals(const Invocation& call) {
    // GAMMA may be left out.
    const CallArguments args = ReadCall(call.args, 3, 4, {kWorkingOption});
    ConfidenceInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.k = WholeNumberArgument("K", args[2]);
    // The exact probability is reduced to its value here, because ConfidenceInputs holds gamma
    // that way.
    inputs.gamma = args.size() == 4 ? ProbabilityArgument("GAMMA", args[3]).Value() : kDefaultConfidence;
    const ConfidenceProblems problems = ConfidenceInputProblems(inputs);
    RequireNoProblem({problems.n, problems.k, problems.gamma});
    // The 32-bit casts come only after ConfidenceInputProblems has been checked for n and k.
    const auto n = static_cast<std::uint32_t>(inputs.n);
    const auto k = static_cast<std::uint32_t>(inputs.k);
    const ConfidenceIntervals intervals = ComputeConfidenceIntervals(n, k, inputs.gamma);
    PrintLines(call, ConfidenceLines(intervals, call.decimalSeparator));
    // The working reuses the intervals already printed instead of computing them again.
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return ConfidenceWorking(n, k, inputs.gamma, intervals, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kConfidenceIntervalCommand{"konfidenzintervall", "N K [GAMMA] [--rechenweg]",
                                            "Konfidenzintervalle für p aus K Treffern bei N\n"
                                            "Versuchen zum Niveau GAMMA (Vorgabe 0,95):\n"
                                            "Clopper-Pearson (exakt) und Wilson",
                                            PrintConfidenceIntervals};

} // namespace stochalon::cli
