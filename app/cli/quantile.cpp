// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/quantile.h"
#include "core/searchworking.h"

namespace stochalon::cli {
namespace {

// Finds, for X ~ B(N, P), the smallest k with P(X ≤ k) ≥ Q and the largest k with P(X ≥ k) ≥ Q,
// and prints them as QuantileLines lays them out. All three inputs are judged together before n is
// narrowed. With --rechenweg the search working is given the computed quantiles alongside the
// inputs.
int PrintQuantiles(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 4, 4, {kWorkingOption});
    QuantileInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = ProbabilityArgument("P", args[2]);
    inputs.q = ProbabilityArgument("Q", args[3]);
    const QuantileProblems problems = QuantileInputProblems(inputs);
    RequireNoProblem({problems.n, problems.p, problems.q});
    const auto n = static_cast<std::uint32_t>(inputs.n);
    const Quantiles quantiles = ComputeQuantiles(n, inputs.p, inputs.q);
    PrintLines(call, QuantileLines(quantiles, call.decimalSeparator));
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return QuantileSearch(n, inputs.p, inputs.q, quantiles, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kQuantileCommand{"quantil", "N P Q [--rechenweg]",
                                  "das kleinste k mit P(X ≤ k) ≥ Q und das größte k\n"
                                  "mit P(X ≥ k) ≥ Q (0 ≤ Q ≤ 1)",
                                  PrintQuantiles};

} // namespace stochalon::cli
