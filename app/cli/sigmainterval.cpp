// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/binomialinputs.h"
#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/intervalworking.h"
#include "core/sigmainterval.h"

namespace stochalon::cli {
namespace {

// Prints μ, σ and the σ-intervals with their probabilities for X ~ B(N, P), as SigmaLines lays
// them out, after RequireValidRange has judged only n and p. The intervals are computed once, and
// the same result feeds both the printed lines and, with --rechenweg, the working.
int PrintSigmaIntervals(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 3, 3, {kWorkingOption});
    RangeInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = ProbabilityArgument("P", args[2]);
    // n must pass this check before the narrowing cast on the next line.
    RequireValidRange(inputs, {.n = true, .p = true});
    const auto n = static_cast<std::uint32_t>(inputs.n);
    const SigmaIntervals intervals = ComputeSigmaIntervals(n, inputs.p);
    PrintLines(call, SigmaLines(intervals, call.decimalSeparator));
    PrintWorkingIfAsked(
        call, args, [&](const WorkingStyle& style) { return SigmaWorking(n, inputs.p, intervals, style); });
    return kExitOk;
}

} // namespace

const Subcommand kSigmaIntervalCommand{"sigmaumgebung", "N P [--rechenweg]",
                                       "μ, σ und die σ-Umgebungen μ ± cσ für c = 1; 2; 3;\n"
                                       "1,64; 1,96; 2,58 mit ihren Wahrscheinlichkeiten",
                                       PrintSigmaIntervals};

} // namespace stochalon::cli
