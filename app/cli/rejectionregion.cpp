// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/binomialinputs.h"
#include "app/cli/subcommand.h"
#include "app/cli/workingoption.h"

#include "core/testworking.h"

namespace stochalon::cli {
namespace {

// Computes, for X ~ B(N, P), the left, right and two-sided rejection regions at level ALPHA and
// prints one line for each. Only n, p and alpha are judged by RequireValidRange. The texts are
// built from the regions once. With --rechenweg the working gets the same regions object as the
// printed texts.
int PrintRejectionRegions(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 4, 4, {kWorkingOption});
    RangeInputs inputs;
    inputs.n = WholeNumberArgument("N", args[1]);
    inputs.p = ProbabilityArgument("P", args[2]);
    inputs.alpha = ProbabilityArgument("ALPHA", args[3]);
    // The designated fields choose which of the range checks apply; A and B play no part in this
    // command and are left unset.
    RequireValidRange(inputs, {.n = true, .p = true, .alpha = true});
    const auto n = static_cast<std::uint32_t>(inputs.n);
    const RejectionRegions regions = ComputeRejectionRegions(n, inputs.p, inputs.alpha);
    const RejectionRegionTexts texts = RegionTexts(regions, call.decimalSeparator);
    call.out << "links: " << texts.left << '\n'
             << "rechts: " << texts.right << '\n'
             << "beidseitig: " << texts.twoSided << '\n';
    PrintWorkingIfAsked(call, args, [&](const WorkingStyle& style) {
        return RejectionRegionsWorking(n, inputs.p, inputs.alpha, regions, style);
    });
    return kExitOk;
}

} // namespace

const Subcommand kRejectionRegionCommand{"ablehnungsbereich", "N P ALPHA [--rechenweg]",
                                         "Ablehnungsbereiche links, rechts und beidseitig\n"
                                         "zum Signifikanzniveau ALPHA (0 < ALPHA < 1)",
                                         PrintRejectionRegions};

} // namespace stochalon::cli
