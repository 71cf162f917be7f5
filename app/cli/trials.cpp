// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/minimumtrials.h"
#include "core/searchworking.h"

namespace stochalon::cli {
namespace {

// The level the probability must reach is named in words: β is the test's error of the second
// kind, and the messages about this argument name it "Mindestwahrscheinlichkeit".

int PrintTrials(const Invocation& call, TrialsQuestion question) {
    const CallArguments args = ReadCall(call.args, 4, 4, {kWorkingOption});
    TrialsInputs inputs;
    inputs.p = ProbabilityArgument("P", args[1]);
    inputs.k = WholeNumberArgument("K", args[2]);
    inputs.beta = ProbabilityArgument("MINDESTWAHRSCHEINLICHKEIT", args[3]);
    const TrialsProblems problems = TrialsInputProblems(question, inputs);
    RequireNoProblem({problems.p, problems.k, problems.beta});
    const auto k = static_cast<std::uint32_t>(inputs.k);
    const TrialsAnswer answer = FindTrials(question, inputs.p, k, inputs.beta);
    PrintLines(call, TrialsLines(question, k, answer, call.decimalSeparator));
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return TrialsSearch(question, inputs.p, k, inputs.beta, answer, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kMinimumTrialsCommand{
    "mindestens", "P K MINDESTWAHRSCHEINLICHKEIT [--rechenweg]",
    "das kleinste n mit P(X ≥ K) ≥\n"
    "MINDESTWAHRSCHEINLICHKEIT, n bis\n"
    "10000000 (0 < P < 1, K ≥ 1,\n"
    "0 < MINDESTWAHRSCHEINLICHKEIT ≤ 1)",
    [](const Invocation& call) { return PrintTrials(call, TrialsQuestion::AtLeast); }};

const Subcommand kMaximumTrialsCommand{
    "hoechstens", "P K MINDESTWAHRSCHEINLICHKEIT [--rechenweg]",
    "das größte n mit P(X ≤ K) ≥\n"
    "MINDESTWAHRSCHEINLICHKEIT (K ≥ 0)",
    [](const Invocation& call) { return PrintTrials(call, TrialsQuestion::AtMost); }};

} // namespace stochalon::cli
