// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/normal.h"
#include "core/quotedtext.h"

#include <cmath>

namespace stochalon::cli {
namespace {

// Φ(x) as the normal distribution dialog computes it, from the three numbers as its
// fields read them, and how far it lies from the exact value.
int PrintNormal(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 4, 4, {{"--stuetzstellen", 1}});
    std::int32_t nodeDensity = kDefaultNodeDensity;
    if (const auto density = args.Option("--stuetzstellen"))
        nodeDensity = CountArgument("ANZAHL", *density, kMinNodeDensity, kMaxNodeDensity, "Stützstellen");
    const NormalInputs inputs{RealArgument("X", args[1]), RealArgument("MU", args[2]),
                              RealArgument("SIGMA", args[3])};
    // The integration takes x − μ and σ², which must not overflow before any of its checks.
    if (!std::isfinite(inputs.x - inputs.mu))
        throw BeyondExtendedRange("Die Differenz X − MU");
    if (!std::isfinite(inputs.sigma * inputs.sigma))
        throw BeyondExtendedRange("Das Quadrat von SIGMA (" + Quoted(args[3]) + ")");
    const NormalTexts texts = ComputeNormal(inputs, nodeDensity, call.decimalSeparator);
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
