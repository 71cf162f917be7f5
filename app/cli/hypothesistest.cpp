// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/questionlines.h"
#include "app/cli/subcommand.h"
#include "app/cli/testside.h"
#include "app/cli/workingoption.h"

#include "core/hypothesistest.h"
#include "core/numbertext.h"
#include "core/testworking.h"

namespace stochalon::cli {
namespace {

// Reads N, P0, ALPHA and SEITE, and an optional P1, judges them together, then computes the
// binomial test and prints its rejection region, its acceptance region and its error of the first
// kind. With P1 it also prints the error of the second kind and the power at p = P1. That same
// pair goes to the working, so --rechenweg shows the numbers printed above. The test itself is
// computed from N, P0, ALPHA and SEITE alone, so P1 changes only the extra lines and the working.
int PrintHypothesisTest(const Invocation& call) {
    // P1 is optional: four or five arguments after the name.
    const CallArguments args = ReadCall(call.args, 5, 6, {kWorkingOption});
    HypothesisTestInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p0 = ProbabilityArgument("P0", args[2]);
    inputs.alpha = ProbabilityArgument("ALPHA", args[3]);
    inputs.side = SideArgument(args[4]);
    // args.size() counts the sub-command's name too, so 6 means P1 was given; without it inputs.p1
    // stays empty and no second-kind lines are printed.
    if (args.size() == 6)
        inputs.p1 = ProbabilityArgument("P1", args[5]);
    // The first fault in the order of the arguments, in the window's words.
    const HypothesisTestProblems problems = HypothesisTestInputProblems(inputs);
    // Throws BadInput before anything is written, so a faulty call prints no partial result; the
    // narrowing cast of n below comes only after this check.
    RequireNoProblem({problems.n, problems.p0, problems.alpha, problems.p1});

    const HypothesisTest test =
        ComputeHypothesisTest(static_cast<std::uint32_t>(inputs.n), inputs.p0, inputs.alpha, inputs.side);
    const auto text = [&call](Extended x) { return GeneralText(x, call.decimalSeparator); };
    call.out << "Ablehnungsbereich: " << RejectionConditionText(test) << '\n'
             << "Annahmebereich: " << AcceptanceConditionText(test) << '\n'
             << "Fehler 1. Art = " << text(test.firstKindError) << '\n';
    // Stays empty without P1, and HypothesisTestWorking then receives no second-kind part; with P1
    // the errors are computed once here and reused for both the printed lines and the working.
    std::optional<ErrorsAtP1> atP1;
    if (inputs.p1) {
        atP1 = ErrorsAtP1{*inputs.p1, ErrorsAt(test, *inputs.p1)};
        call.out << "Fehler 2. Art = " << text(atP1->errors.beta) << '\n'
                 << "Güte = " << text(atP1->errors.power) << '\n';
    }
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return HypothesisTestWorking(test, inputs.p0, inputs.alpha, inputs.side, atP1, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kHypothesisTestCommand{"hypothesentest", "N P0 ALPHA SEITE [P1] [--rechenweg]",
                                        "Signifikanztest von H₀: p = P0 zum Niveau ALPHA,\n"
                                        "SEITE links, rechts oder beidseitig: Ablehnungs-\n"
                                        "und Annahmebereich, Fehler 1. Art; mit P1 auch\n"
                                        "Fehler 2. Art und Güte für p = P1 (1 ≤ N ≤ 16000,\n"
                                        "0 < P0 < 1, 0 < ALPHA < 1, 0 ≤ P1 ≤ 1)",
                                        PrintHypothesisTest};

} // namespace stochalon::cli
