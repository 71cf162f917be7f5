// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "verteilung": a probability, a quantile, or μ or σ of a normal distribution, as the window
// "Wahrscheinlichkeitsrechner" computes them.

#include "app/cli/questionlines.h"

#include "core/normalparameters.h"
#include "core/numbertext.h"
#include "core/probabilityquestion.h"

#include <algorithm>
#include <array>
#include <map>

namespace stochalon::cli {
namespace {

constexpr std::string_view kSought = "gesucht";

// The options as given: each value option's text, "--ausserhalb" with its two.
struct Options {
    std::map<std::string, std::string, std::less<>> values;
    std::optional<std::pair<std::string, std::string>> outside;
    bool working = false;
};

Options ReadOptions(const std::vector<std::string>& args, std::size_t from) {
    Options options;
    for (std::size_t i = from; i < args.size(); ++i) {
        if (args[i] == "--rechenweg") {
            options.working = true;
            continue;
        }
        if (args[i] == "--ausserhalb") {
            if (i + 2 >= args.size())
                throw WrongUsage("Die Option --ausserhalb braucht zwei Werte.");
            options.outside = {args[i + 1], args[i + 2]};
            i += 2;
            continue;
        }
        // "--bis 5" or "--bis=5".
        const std::string& arg = args[i];
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        const std::array<std::string_view, 6> valueOptions{"--gleich", "--bis",     "--ab",
                                                           "--von",    "--quantil", "--wahrscheinlichkeit"};
        if (std::ranges::find(valueOptions, name) == valueOptions.end())
            throw arg.starts_with("--") ? UnknownOption(arg) : SurplusArgument(arg);
        std::string value;
        if (equals != std::string::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i];
        if (value.empty())
            throw WrongUsage("Die Option " + name + " braucht einen Wert.");
        if (!options.values.emplace(name, std::move(value)).second)
            throw WrongUsage("Die Option " + name + " ist doppelt angegeben.");
    }
    return options;
}

Rational Number(const std::string& text, const char* name, bool whole) {
    const FieldReading<Rational> reading = ReadNumberText(text, name, whole);
    RequireNoProblem({reading.problem});
    return *reading.number;
}

bool Has(const Options& options, std::string_view name) {
    return options.values.contains(name);
}

// Whether the options ask exactly one thing: with `probability` any of the questions, else
// the sought parameter of a normal distribution from --bis X or --ab X (or, with `interval`,
// --von A --bis B) and --wahrscheinlichkeit Q.
bool AsksOneRange(const Options& options, bool probability, bool interval) {
    const bool from = Has(options, "--von"), to = Has(options, "--bis"), at = Has(options, "--ab");
    const bool range = from ? (to && !at && (probability || interval)) : (to != at);
    const int ranges = from || to || at;
    if (!probability)
        return range && Has(options, "--wahrscheinlichkeit") && !options.outside &&
               !Has(options, "--gleich") && !Has(options, "--quantil");
    const int asked =
        Has(options, "--gleich") + Has(options, "--quantil") + options.outside.has_value() + ranges;
    return asked == 1 && (!ranges || range) && !Has(options, "--wahrscheinlichkeit");
}

// The question the options ask; a wrong combination is a WrongUsage.
Question QuestionOf(const Options& options, bool discrete) {
    const auto value = [&](const char* option, const char* name) {
        return Number(options.values.find(option)->second, name, discrete).ToExtended();
    };
    if (!AsksOneRange(options, true, false))
        throw WrongUsage("Genau eine Frage: --gleich K, --bis B, --ab A, --von A --bis B, --ausserhalb A B "
                         "oder --quantil Q.");
    Question question;
    if (Has(options, "--gleich")) {
        question.kind = QuestionKind::Exactly;
        question.a = value("--gleich", "k");
    } else if (Has(options, "--quantil")) {
        question.kind = QuestionKind::Quantile;
        question.q = Number(options.values.find("--quantil")->second, "q", false);
    } else if (options.outside) {
        question.kind = QuestionKind::Outside;
        question.a = Number(options.outside->first, "a", discrete).ToExtended();
        question.b = Number(options.outside->second, "b", discrete).ToExtended();
    } else if (Has(options, "--von")) {
        question.kind = QuestionKind::Between;
        question.a = value("--von", "a");
        question.b = value("--bis", "b");
    } else if (Has(options, "--ab")) {
        question.kind = QuestionKind::AtLeast;
        question.a = value("--ab", "a");
    } else {
        question.kind = QuestionKind::AtMost;
        question.b = value("--bis", "b");
    }
    return question;
}

int PrintSoughtNormal(const Invocation& call, const Options& options, bool meanSought) {
    const auto& args = call.args;
    const auto value = [&](const char* option, const char* name) {
        return Number(options.values.find(option)->second, name, false).ToExtended();
    };
    if (!AsksOneRange(options, false, !meanSought))
        throw WrongUsage(meanSought
                             ? "Für μ: --bis X oder --ab X mit --wahrscheinlichkeit Q."
                             : "Für σ: --bis X, --ab X oder --von A --bis B mit --wahrscheinlichkeit Q.");
    NormalGiven given;
    given.q = Number(options.values.find("--wahrscheinlichkeit")->second, "Q", false);
    if (Has(options, "--von")) {
        given.condition = NormalCondition::Between;
        given.x = value("--von", "a");
        given.b = value("--bis", "b");
    } else if (Has(options, "--ab")) {
        given.condition = NormalCondition::AtLeast;
        given.x = value("--ab", "x");
    } else {
        given.x = value("--bis", "x");
    }
    const std::string known = args[meanSought ? 3 : 2];
    const std::string texts[] = {meanSought ? "0" : known, meanSought ? known : "1"};
    const DistributionReading reading = ReadDistribution(kNormalType, texts);
    RequireNoProblem({reading.problems[meanSought ? 1 : 0]});
    const Extended other = Number(known, meanSought ? "σ" : "μ", false).ToExtended();
    const char separator = call.decimalSeparator;
    if (meanSought) {
        RequireNoProblem({NormalMeanProblem(given)});
        call.out << "μ = " << GeneralText(SolveNormalMean(given, other), separator) << '\n';
    } else {
        RequireNoProblem({NormalSigmaProblem(given, other)});
        call.out << "σ = " << GeneralText(SolveNormalSigma(given, other), separator) << '\n';
    }
    return kExitOk;
}

int PrintDistribution(const Invocation& call) {
    const auto& args = call.args;
    if (args.size() < 2)
        throw MissingArguments{args.size() - 1, 2};
    const DistributionType* type = FindDistributionType(args[1]);
    if (type == nullptr)
        throw WrongUsage(
            "Unbekannte Verteilung: " + args[1] +
            " (binomial, hypergeometrisch, poisson, geometrisch, normal, exponential, gleichverteilt).");
    const std::size_t count = type->parameters.size();
    if (args.size() < 2 + count)
        throw MissingArguments{args.size() - 1, 2 + count};
    const Options options = ReadOptions(args, 2 + count);
    if (type == &kNormalType && (args[2] == kSought || args[3] == kSought)) {
        if (args[2] == args[3])
            throw WrongUsage("Nur einer von MU und SIGMA kann gesucht sein.");
        return PrintSoughtNormal(call, options, args[2] == kSought);
    }
    const std::vector<std::string> texts(args.begin() + 2,
                                         args.begin() + 2 + static_cast<std::ptrdiff_t>(count));
    const DistributionReading reading = ReadDistribution(*type, texts);
    for (const auto& problem : reading.problems)
        RequireNoProblem({problem});
    const Distribution& distribution = *reading.distribution;
    const Question question = QuestionOf(options, type->discrete);
    const QuestionProblems problems = JudgeQuestion(question, distribution);
    RequireNoProblem({problems.question, problems.a, problems.b, problems.q});
    const char separator = call.decimalSeparator;
    const QuestionAnswer answer = AnswerQuestion(distribution, question, separator);
    call.out << answer.statement << '\n';
    for (const std::string& line : answer.details)
        call.out << line << '\n';
    call.out << "E(X) = " << GeneralText(distribution.Mean(), separator) << '\n'
             << "σ = " << GeneralText(distribution.Sigma(), separator) << '\n';
    if (options.working) {
        call.out << "Rechenweg:\n";
        PrintLines(call, answer.working);
    }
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
