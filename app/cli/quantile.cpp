// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/questionlines.h"

#include "core/quantile.h"

namespace stochalon::cli {
namespace {

int PrintQuantiles(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 4);
    QuantileInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = ProbabilityArgument("P", args[2]);
    inputs.q = ProbabilityArgument("Q", args[3]);
    const QuantileProblems problems = QuantileInputProblems(inputs);
    RequireNoProblem({problems.n, problems.p, problems.q});
    return PrintLines(
        call, QuantileLines(ComputeQuantiles(static_cast<std::uint32_t>(inputs.n), inputs.p, inputs.q),
                            call.decimalSeparator));
}

} // namespace

const Subcommand kQuantileCommand{"quantil", "N P Q",
                                  "das kleinste k mit P(X ≤ k) ≥ Q und das größte k\n"
                                  "mit P(X ≥ k) ≥ Q (0 ≤ Q ≤ 1)",
                                  PrintQuantiles};

} // namespace stochalon::cli
