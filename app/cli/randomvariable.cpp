// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "zufallsgroesse": E(X), Var(X) and σ of a random variable given as pairs WERT:WAHRSCHEINLICHKEIT,
// or with --haeufigkeiten the mean and the standard deviations of observed data given as
// pairs WERT:HÄUFIGKEIT, as the window "Zufallsgröße" computes them: exact in fractions.

#include "app/cli/questionlines.h"
#include "app/cli/workingoption.h"

#include "core/numbertext.h"
#include "core/quotedtext.h"
#include "core/randomvariable.h"
#include "core/randomvariableworking.h"
#include "core/rationaltext.h"

#include <string>
#include <vector>

namespace stochalon::cli {
namespace {

// Splits each argument into value text and weight text at a colon and leaves all reading of the
// numbers to ReadRandomVariable, whose first problem ends the command. The weights are
// probabilities by default or, with --haeufigkeiten, counts. The mean and variance are exact
// fractions, printed as decimals with a bracketed fraction, while the standard deviations are
// printed as plain decimals. For counts, the sample standard deviation is printed last, after the
// other three lines have been written.
ValueRow ReadPair(const std::string& argument) {
    const auto colon = argument.find(':');
    if (colon == std::string::npos)
        throw WrongUsage("Das Argument " + Quoted(argument) +
                         " ist kein Paar WERT:WAHRSCHEINLICHKEIT wie „1:1/6“ oder „-2:0,5“.");
    // Splits at the first colon, so "1:2:3" gives the value "1" and the weight text "2:3", which
    // the reading then judges.
    return {argument.substr(0, colon), argument.substr(colon + 1)};
}

// An exact result as a decimal, with its fraction in brackets where that is short.
std::string ExactLine(const char* name, const Rational& value, char separator) {
    return std::string(name) + " = " + GeneralText(value.ToExtended(), separator) + BracketedFraction(value);
}

std::string RealLine(const char* name, Extended value, char separator) {
    return std::string(name) + " = " + GeneralText(value, separator);
}

int PrintRandomVariable(const Invocation& call) {
    // The minimum of 2 demands at least one pair after the name; the maximum is the whole argument
    // count, so any number of pairs is accepted.
    const CallArguments args =
        ReadCall(call.args, 2, call.args.size(), {{"--haeufigkeiten", false}, kWorkingOption});
    const Weights weights = args.Option("--haeufigkeiten") ? Weights::Counts : Weights::Probabilities;
    std::vector<ValueRow> rows;
    for (std::size_t i = 1; i < args.size(); ++i)
        rows.push_back(ReadPair(args[i]));
    const char separator = call.decimalSeparator;
    const RandomVariableTable table = ReadRandomVariable(rows, weights, "im Argument", separator);
    if (!table.problems.empty())
        throw BadInput{DisplayMessage(table.problems.front())};
    const RandomVariableSummary s = Summarize(table, weights);
    if (weights == Weights::Probabilities) {
        PrintLines(call, {ExactLine("E(X)", s.mean, separator), ExactLine("Var(X)", s.variance, separator),
                          RealLine("σ", s.sigma, separator)});
    } else {
        PrintLines(call,
                   {ExactLine("Mittelwert", s.mean, separator), ExactLine("Varianz", s.variance, separator),
                    RealLine("Standardabweichung", s.sigma, separator)});
        // An empty sampleSigma ends the command with BadInput after the three lines above have
        // already been written, as the Subcommand rule on printing before throwing allows; the
        // working is then not shown.
        if (!s.sampleSigma)
            throw BadInput{DisplayMessage(kSingleObservation)};
        PrintLines(call, {RealLine("Stichprobenstandardabweichung", *s.sampleSigma, separator)});
    }
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return RandomVariableWorking(table, weights, s, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kRandomVariableCommand{"zufallsgroesse",
                                        "WERT:WAHRSCHEINLICHKEIT… [--haeufigkeiten] [--rechenweg]",
                                        "E(X), Var(X) und σ einer Zufallsgröße aus Paaren\n"
                                        "wie \"1:1/6\" \"2:0,5\", exakt; mit --haeufigkeiten\n"
                                        "sind es Paare WERT:HÄUFIGKEIT beobachteter Daten:\n"
                                        "Mittelwert, Varianz, Standardabweichung (÷ n) und\n"
                                        "Stichprobenstandardabweichung (÷ (n − 1))\n"
                                        "(--rechenweg: auch der Rechenweg)",
                                        PrintRandomVariable};

} // namespace stochalon::cli
