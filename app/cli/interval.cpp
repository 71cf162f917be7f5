// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/binomialinputs.h"
#include "app/cli/subcommand.h"
#include "app/cli/workingoption.h"

#include "core/intervalworking.h"
#include "core/numbertext.h"
#include "core/phraseworking.h"

namespace stochalon::cli {
namespace {

// Computes, for X ~ B(N, P), the probability of A ≤ X ≤ B, the two one-sided tails P(X ≤ B) and
// P(X ≥ A), the mean and the standard deviation, and prints one line for each. RequireValidRange
// judges all four arguments before any narrowing cast. The narrowed values are the ones that both
// the output and the working use. With --rechenweg the working repeats the three probabilities as
// phrase lines and appends the moments already computed, so it shows the same numbers as the lines
// above.
int PrintInterval(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 5, 5, {kWorkingOption});
    RangeInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = ProbabilityArgument("P", args[2]);
    inputs.a = WholeNumberArgument("A", args[3]);
    inputs.b = WholeNumberArgument("B", args[4]);
    RequireValidRange(inputs, {.n = true, .p = true, .a = true, .b = true});
    const auto a = static_cast<std::uint32_t>(inputs.a);
    const auto b = static_cast<std::uint32_t>(inputs.b);
    const auto n = static_cast<std::uint32_t>(inputs.n);
    const BinomialInterval interval = ComputeBinomialInterval(n, inputs.p, a, b);
    const auto text = [&call](Extended x) { return GeneralText(x, call.decimalSeparator); };
    call.out << "P(" << a << " ≤ X ≤ " << b << ") = " << text(interval.between) << '\n'
             << "P(X ≤ " << b << ") = " << text(interval.atMost) << '\n'
             << "P(X ≥ " << a << ") = " << text(interval.atLeast) << '\n'
             << "μ = " << text(interval.mean) << '\n'
             << "σ = " << text(interval.sigma) << '\n';
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        WorkingSteps working;
        working.Line(PhraseLine(Phrase::Between, n, inputs.p, a, b, style));
        // The one-sided phrases take a single bound, passed as both ends: b for "at most" here, a
        // for "at least" on the next line.
        working.Line(PhraseLine(Phrase::AtMost, n, inputs.p, b, b, style));
        working.Line(PhraseLine(Phrase::AtLeast, n, inputs.p, a, a, style));
        working.Append(MomentsWorking(n, inputs.p, {interval.mean, interval.sigma}, style));
        return working;
    });
    return kExitOk;
}

} // namespace

const Subcommand kIntervalCommand{"intervall", "N P A B [--rechenweg]",
                                  "P(A ≤ X ≤ B), P(X ≤ B), P(X ≥ A), μ und σ\n"
                                  "(1 ≤ N ≤ 16000, 0 < P < 1, 0 ≤ A ≤ B ≤ N)",
                                  PrintInterval};

} // namespace stochalon::cli
