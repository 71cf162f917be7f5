// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/hypergeometric.h"
#include "core/numbertext.h"

namespace stochalon::cli {
namespace {

int PrintHypergeometric(const Invocation& call) {
    const auto& args = call.args;
    RequireArgumentCount(args, 5);
    const HypergeometricInputs inputs{UnsignedArgument("N", args[1]), UnsignedArgument("M", args[2]),
                                      UnsignedArgument("n", args[3]), UnsignedArgument("k", args[4])};
    if (const auto message = HypergeometricInputMessage(inputs))
        throw BadInput{*message};
    call.out << "P(X = k) = " << GeneralText(ComputeHypergeometric(inputs), call.decimalSeparator) << '\n';
    return kExitOk;
}

} // namespace

const Subcommand kHypergeometricCommand{"hypergeometrisch", "N M n k",
                                        "P(X = k): genau k markierte unter n gezogenen,\n"
                                        "wenn M von N markiert sind (0 < N <= 16000,\n"
                                        "k <= M <= N, k <= n <= N)",
                                        PrintHypergeometric};

} // namespace stochalon::cli
