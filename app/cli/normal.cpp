// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/normal.h"

namespace stochalon::cli {
namespace {

// Φ(x) as the normal distribution dialog computes it, from the three numbers as its
// fields read them, and how far it lies from the exact value.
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
    const NormalTexts texts = ComputeNormal(
        ReadNormalInputs(WithDecimalDot(numbers[0]), WithDecimalDot(numbers[1]), WithDecimalDot(numbers[2])),
        nodeDensity, call.decimalSeparator);
    if (!texts.computed)
        throw BadInput{texts.refusal.empty() ? texts.phi : texts.refusal};
    call.out << "Φ(x) = " << texts.phi << '\n';
    if (!texts.deviation.empty())
        call.out << "Abweichung = " << texts.deviation << '\n';
    return kExitOk;
}

} // namespace

const Subcommand kNormalCommand{"normal", "X MU SIGMA [--stuetzstellen ANZAHL]",
                                "Verteilungsfunktion Φ(x) der Normalverteilung\n"
                                "mit Mittelwert MU und Standardabweichung SIGMA,\n"
                                "ANZAHL Stützstellen je Einheit (10 bis 10000,\n"
                                "ohne Angabe 100), und ihre Abweichung vom\n"
                                "exakten Φ(x)",
                                PrintNormal};

} // namespace stochalon::cli
