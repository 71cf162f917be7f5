// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/numbertext.h"
#include "core/poisson.h"

namespace stochalon::cli {
namespace {

int PrintPoisson(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 3);
    const auto p = ComputePoisson(WithDecimalDot(args[1]), args[2]);
    if (!p)
        throw BadInput{kNoPoissonComputation};
    call.out << "P(X = k) = " << GeneralText(*p, call.decimalSeparator) << '\n';
    return kExitOk;
}

} // namespace

const Subcommand kPoissonCommand{"poisson", "LAMBDA K", "P(X = k) der Poissonverteilung (k bis 1754)",
                                 PrintPoisson};

} // namespace stochalon::cli
