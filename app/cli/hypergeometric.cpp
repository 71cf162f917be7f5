// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/hypergeometric.h"
#include "core/numbertext.h"

namespace stochalon::cli {
namespace {

int PrintHypergeometric(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 5);
    const HypergeometricInputs inputs{
        UnsignedArgument("GESAMT", args[1]), UnsignedArgument("MARKIERT", args[2]),
        UnsignedArgument("GEZOGEN", args[3]), UnsignedArgument("TREFFER", args[4])};
    if (const auto message = HypergeometricInputMessage(inputs))
        throw BadInput{*message};
    call.out << "P(X = k) = " << GeneralText(ComputeHypergeometric(inputs), call.decimalSeparator) << '\n';
    return kExitOk;
}

} // namespace

// The population has a word of its own: N is the binomial n of the other sub-commands.
const Subcommand kHypergeometricCommand{"hypergeometrisch", "GESAMT MARKIERT GEZOGEN TREFFER",
                                        "P(X = k) der hypergeometrischen Verteilung: unter\n"
                                        "n = GEZOGEN Gezogenen genau k = TREFFER markierte,\n"
                                        "wenn M = MARKIERT von N = GESAMT markiert sind\n"
                                        "(0 < N ≤ 16000, k ≤ M ≤ N, k ≤ n ≤ N)",
                                        PrintHypergeometric};

} // namespace stochalon::cli
