// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/binomial.h"
#include "core/normal.h"
#include "core/numbertext.h"

namespace stochalon::cli {
namespace {

// Φ(x) as the normal distribution dialog computes it, from the three numbers as its
// fields read them.
int PrintNormal(const Invocation& call) {
    const auto& args = call.args;
    std::vector<std::string> numbers;
    std::int32_t nodeDensity = kDefaultNodeDensity;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (const auto value = OptionValue(args, i, "--stuetzstellen"))
            nodeDensity = CountArgument("ANZAHL", *value, kMinNodeDensity, kMaxNodeDensity, "Stützstellen");
        else if (args[i].starts_with("--"))
            throw UnknownOption(args[i]);
        else
            numbers.push_back(args[i]);
    }
    if (numbers.size() < 3)
        throw MissingArguments{numbers.size(), 3};
    if (numbers.size() > 3)
        throw SurplusArgument(numbers[3]);
    const auto inputs =
        ReadNormalInputs(WithDecimalDot(numbers[0]), WithDecimalDot(numbers[1]), WithDecimalDot(numbers[2]));
    const auto phi = inputs ? ComputeNormal(*inputs, nodeDensity) : std::nullopt;
    if (!phi)
        throw BadInput{kNoComputation};
    call.out << "Φ(x) = " << GeneralText(*phi, call.decimalSeparator) << '\n';
    return kExitOk;
}

} // namespace

const Subcommand kNormalCommand{"normal", "X MU SIGMA [--stuetzstellen ANZAHL]",
                                "Verteilungsfunktion Φ(x) der Normalverteilung\n"
                                "mit Mittelwert MU und Standardabweichung SIGMA,\n"
                                "ANZAHL Stützstellen je Einheit (10 bis 10000,\n"
                                "ohne Angabe 100)",
                                PrintNormal};

} // namespace stochalon::cli
