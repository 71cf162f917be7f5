// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "verteilung": a probability, a quantile, or μ or σ of a normal distribution, as the window
// "Wahrscheinlichkeitsrechner" computes them.

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/normalparameters.h"
#include "core/numbertext.h"
#include "core/probabilityquestion.h"
#include "core/questionworking.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace stochalon::cli {
namespace {

// The word a user types in place of MU or SIGMA to ask for that parameter of a normal
// distribution.
constexpr std::string_view kSought = "gesucht";

// Reads a number as the window's fields do and ends the command on its problem. With whole true, a
// fraction or decimal is refused, as for the ends of a discrete distribution.
Rational Number(const std::string& text, const char* name, bool whole) {
    const FieldReading<Rational> reading = ReadNumberText(text, name, whole);
    RequireNoProblem({reading.problem});
    return *reading.number;
}

// Takes the option's first value, so the option must have been given; callers reach it only after
// RangeKind or Has has confirmed it.
Extended End(const CallArguments& args, const char* option, const char* name, bool whole) {
    return Number(args.Values(option)[0], name, whole).ToExtended();
}

// The range --bis B, --ab A or --von A --bis B gives; nothing for none or another mix.
std::optional<QuestionKind> RangeKind(const CallArguments& args) {
    // --von needs --bis and excludes --ab, giving Between. Otherwise exactly one of --bis and --ab
    // picks AtMost or AtLeast. For example, "--von 2" alone, "--bis 3 --ab 1" or nothing at all
    // give nothing.
    const bool to = args.Has("--bis"), at = args.Has("--ab");
    if (args.Has("--von"))
        return to && !at ? std::optional(QuestionKind::Between) : std::nullopt;
    if (to == at)
        return std::nullopt;
    return to ? QuestionKind::AtMost : QuestionKind::AtLeast;
}

// The range's ends, read the one way for a question and for the condition of a sought μ or
// σ; `lone` names the end of a one-sided range ("x" of the condition, "a" or "b" of a
// question).
Question RangeQuestion(const CallArguments& args, QuestionKind kind, bool whole, const char* lone) {
    Question question;
    question.kind = kind;
    // Between always names its ends "a" and "b"; `lone` only renames the end of a one-sided range.
    if (kind == QuestionKind::Between) {
        question.a = End(args, "--von", "a", whole);
        question.b = End(args, "--bis", "b", whole);
    } else if (kind == QuestionKind::AtLeast) {
        question.a = End(args, "--ab", lone != nullptr ? lone : "a", whole);
    } else {
        question.b = End(args, "--bis", lone != nullptr ? lone : "b", whole);
    }
    return question;
}

// The question the options ask; a wrong combination is a WrongUsage.
Question QuestionOf(const CallArguments& args, bool discrete) {
    // The range options together count as one question, so "--gleich 3 --bis 5" gives asked 2 and
    // is refused. --wahrscheinlichkeit belongs only to a sought μ or σ and is refused here.
    const bool ranged = args.Has("--von") || args.Has("--bis") || args.Has("--ab");
    const int asked = args.Has("--gleich") + args.Has("--quantil") + args.Has("--ausserhalb") + ranged;
    const std::optional<QuestionKind> range = RangeKind(args);
    if (asked != 1 || (ranged && !range) || args.Has("--wahrscheinlichkeit"))
        throw WrongUsage("Genau eine Frage: --gleich K, --bis B, --ab A, --von A --bis B, --ausserhalb A B "
                         "oder --quantil Q.");
    // A discrete distribution demands whole numbers at the ends, so "--bis 2,5" is refused for
    // binomial but accepted for normal.
    if (range)
        return RangeQuestion(args, *range, discrete, nullptr);
    Question question;
    if (args.Has("--gleich")) {
        question.kind = QuestionKind::Exactly;
        question.a = End(args, "--gleich", "k", discrete);
    } else if (args.Has("--quantil")) {
        question.kind = QuestionKind::Quantile;
        // The level q is never required to be whole, and it stays a Rational.
        question.q = Number(args.Values("--quantil")[0], "q", false);
    } else {
        // ReadCall has already guaranteed two values, because --ausserhalb is declared with two.
        const std::vector<std::string>& ends = args.Values("--ausserhalb");
        question.kind = QuestionKind::Outside;
        question.a = Number(ends[0], "a", discrete).ToExtended();
        question.b = Number(ends[1], "b", discrete).ToExtended();
    }
    return question;
}

// μ may be sought only with a one-sided range, while σ also allows --von A --bis B; either needs
// --wahrscheinlichkeit and none of the other questions. The range and Q become the condition, and
// the two MU and SIGMA texts, one of them "gesucht", give the known parameter.
int PrintSoughtNormal(const Invocation& call, const CallArguments& args, NormalSought sought) {
    const std::optional<QuestionKind> range = RangeKind(args);
    const bool mean = sought == NormalSought::Mean;
    if (!range || (mean && *range == QuestionKind::Between) || !args.Has("--wahrscheinlichkeit") ||
        args.Has("--gleich") || args.Has("--quantil") || args.Has("--ausserhalb"))
        throw WrongUsage(mean ? "Für μ: --bis X oder --ab X mit --wahrscheinlichkeit Q."
                              : "Für σ: --bis X, --ab X oder --von A --bis B mit --wahrscheinlichkeit Q.");
    // A one-sided condition names its end "x", matching the usage "--bis X" and "--ab X".
    Question condition = RangeQuestion(args, *range, false, "x");
    condition.q = Number(args.Values("--wahrscheinlichkeit")[0], "Q", false);
    const NormalGiven given = GivenOf(condition);
    const FieldReading<Extended> known = ReadKnownParameter(sought, std::span(args.positional).subspan(2, 2));
    RequireNoProblem({known.problem});
    // The known parameter is checked first, so SoughtProblem below is never given a missing
    // number.
    RequireNoProblem({SoughtProblem(sought, given, *known.number)});
    const NormalSolution solution = SolveSought(sought, given, *known.number, call.decimalSeparator);
    call.out << solution.statement << '\n';
    PrintWorkingIfAsked(
        call, args, [&](const WorkingStyle& style) { return SoughtWorking(sought, given, solution, style); });
    return kExitOk;
}

int PrintDistribution(const Invocation& call) {
    // The upper bound is the call's own length, because the number of parameters depends on the
    // distribution; it is checked below once the type is known.
    const CallArguments args = ReadCall(call.args, 1, call.args.size(),
                                        {{"--gleich", 1},
                                         {"--bis", 1},
                                         {"--ab", 1},
                                         {"--von", 1},
                                         {"--ausserhalb", 2},
                                         {"--quantil", 1},
                                         {"--wahrscheinlichkeit", 1},
                                         kWorkingOption});
    if (args.size() < 2)
        throw MissingArguments{args.size() - 1, 2};
    const DistributionType* type = FindDistributionType(args[1]);
    if (type == nullptr)
        throw WrongUsage(
            "Unbekannte Verteilung: " + args[1] +
            " (binomial, hypergeometrisch, poisson, geometrisch, normal, exponential, gleichverteilt).");
    // The positional count must match the type exactly: the name, the type, then one argument per
    // parameter.
    const std::size_t count = type->parameters.size();
    if (args.size() < 2 + count)
        throw MissingArguments{args.size() - 1, 2 + count};
    if (args.size() > 2 + count)
        throw SurplusArgument(args[2 + count]);
    // args[2] and args[3] both exist here, because the normal type's two parameters passed the
    // count check above. Both being "gesucht" leaves nothing known.
    if (type == &kNormalType && (args[2] == kSought || args[3] == kSought)) {
        if (args[2] == args[3])
            throw WrongUsage("Nur einer von MU und SIGMA kann gesucht sein.");
        return PrintSoughtNormal(call, args, args[2] == kSought ? NormalSought::Mean : NormalSought::Sigma);
    }
    const DistributionReading reading = ReadDistribution(*type, std::span(args.positional).subspan(2, count));
    // Each parameter's problem is checked in order, so the first faulty parameter is reported.
    for (const auto& problem : reading.problems)
        RequireNoProblem({problem});
    const Distribution& distribution = *reading.distribution;
    // Whether ends must be whole follows the type: discrete types demand whole ends.
    const Question question = QuestionOf(args, type->discrete);
    const QuestionProblems problems = JudgeQuestion(question, distribution);
    // The question's own problem is checked before those of its ends and of q.
    RequireNoProblem({problems.question, problems.a, problems.b, problems.q});
    const char separator = call.decimalSeparator;
    const QuestionAnswer answer = AnswerQuestion(distribution, question, separator);
    call.out << answer.statement << '\n';
    for (const std::string& line : answer.details)
        call.out << line << '\n';
    // E(X) and σ are printed after every answer, whatever the question asked.
    call.out << "E(X) = " << GeneralText(distribution.Mean(), separator) << '\n'
             << "σ = " << GeneralText(distribution.Sigma(), separator) << '\n';
    const TermNotation notation = NotationOf(*type, std::span(args.positional).subspan(2, count));
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return QuestionWorking(distribution, notation, answer, question, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kDistributionCommand{"verteilung", "VERTEILUNG PARAMETER… FRAGE [--rechenweg]",
                                      "P(X = K), P(X ≤ B), P(X ≥ A), P(A ≤ X ≤ B),\n"
                                      "P(X < A oder X > B) oder das Quantil zu Q, mit\n"
                                      "E(X) und σ; VERTEILUNG PARAMETER:\n"
                                      "binomial N P, hypergeometrisch GESAMT MARKIERT\n"
                                      "GEZOGEN, poisson LAMBDA, geometrisch P,\n"
                                      "normal MU SIGMA, exponential LAMBDA,\n"
                                      "gleichverteilt A B; FRAGE: --gleich K, --bis B,\n"
                                      "--ab A, --von A --bis B, --ausserhalb A B oder\n"
                                      "--quantil Q; bei normal ist MU oder SIGMA\n"
                                      "\"gesucht\" mit --bis X, --ab X oder --von A\n"
                                      "--bis B und --wahrscheinlichkeit Q\n"
                                      "(--rechenweg: auch der Rechenweg)",
                                      PrintDistribution};

} // namespace stochalon::cli
