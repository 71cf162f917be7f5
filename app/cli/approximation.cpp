// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "naeherung": P(A ≤ X ≤ B) of a binomial distribution beside its normal and Poisson
// approximations and the Laplace condition, as the window "Wahrscheinlichkeitsrechner"
// shows them.

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/normalapproximation.h"
#include "core/questionworking.h"

namespace stochalon::cli {
namespace {

// Reads N and P as binomial parameters and the bounds A and B as whole numbers, refuses the first
// problem found, then prints P(A ≤ X ≤ B) with its approximations. The one NormalApproximation is
// built once and feeds both the printed lines and the working.
int PrintApproximation(const Invocation& call) {
    // Exactly five positional arguments: the sub-command's name, N, P, A and B; --rechenweg may
    // stand anywhere among them.
    const CallArguments args = ReadCall(call.args, 5, 5, {kWorkingOption});
    const DistributionReading reading =
        ReadDistribution(kBinomialType, std::span(args.positional).subspan(1, 2));
    // Only the two parameters' problems are checked here, before reading.distribution is
    // dereferenced below.
    RequireNoProblem({reading.problems[0], reading.problems[1]});
    Question question;
    question.kind = QuestionKind::Between;
    // The third argument of ReadNumberText asks for a whole number, so "2,5" as a bound is
    // refused; the rational is widened to Extended because Question holds its ends that way.
    const auto bound = [](const std::string& text, const char* name) {
        const FieldReading<Rational> value = ReadNumberText(text, name, true);
        RequireNoProblem({value.problem});
        return value.number->ToExtended();
    };
    question.a = bound(args[3], "A");
    question.b = bound(args[4], "B");
    // Checks A and B against the distribution; only their problems end the command, since the kind
    // is fixed to Between.
    const QuestionProblems problems = JudgeQuestion(question, *reading.distribution);
    RequireNoProblem({problems.a, problems.b});
    const NormalApproximation approximation =
        ApproximateNormally(*reading.distribution, question, true, call.decimalSeparator);
    PrintLines(call, ApproximationLines(approximation, question, call.decimalSeparator));
    // The working is the window's: the exact value, then the approximations standardised.
    const TermNotation notation = NotationOf(kBinomialType, std::span(args.positional).subspan(1, 2));
    // The exact answer is computed again only when the working is asked for, because the printed
    // lines come from the approximation alone.
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        WorkingSteps working = QuestionWorking(
            *reading.distribution, notation, AnswerQuestion(*reading.distribution, question, style.separator),
            question, style);
        working.Append(ApproximationWorking(approximation, notation, question, style));
        return working;
    });
    return kExitOk;
}

} // namespace

// The name, usage and help text shown for the sub-command, and the handler the dispatcher calls.
const Subcommand kApproximationCommand{"naeherung", "N P A B [--rechenweg]",
                                       "P(A ≤ X ≤ B) der Binomialverteilung exakt und\n"
                                       "genähert: Normalverteilung mit und ohne\n"
                                       "Stetigkeitskorrektur, Poissonverteilung mit\n"
                                       "λ = n·p, Laplace-Bedingung σ > 3\n"
                                       "(--rechenweg: auch der Rechenweg)",
                                       PrintApproximation};

} // namespace stochalon::cli
