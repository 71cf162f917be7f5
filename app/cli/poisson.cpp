// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/kernels.h"
#include "core/numbertext.h"
#include "core/poisson.h"

namespace stochalon::cli {
namespace {

int PrintPoisson(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 3);
    const Extended lambda = RealArgument("LAMBDA", args[1]);
    const std::int64_t k = BoundedWholeNumber(
        "K", args[2], 0, kMaxFactorialN, "0 ≤ K ≤ " + std::to_string(kMaxFactorialN), kNoPoissonComputation);
    // The window divides by zero at λ = 0 and takes the logarithm of a negative λ.
    if (!(lambda > 0))
        throw OutOfRange("LAMBDA", args[1], "LAMBDA > 0");
    const Extended p = PoissonProbability(lambda, static_cast<std::int32_t>(k));
    call.out << "P(X = k) = " << GeneralText(p, call.decimalSeparator) << '\n';
    return kExitOk;
}

} // namespace

const Subcommand kPoissonCommand{"poisson", "LAMBDA K", "P(X = k) der Poissonverteilung (k bis 1754)",
                                 PrintPoisson};

} // namespace stochalon::cli
