// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/hypergeometric.h"
#include "core/numbertext.h"

#include <algorithm>
#include <string>

namespace stochalon::cli {
namespace {

int PrintHypergeometric(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 5);
    // Each number within what the ones before it allow, named with its bound: the window's
    // one "fehlerhafte Eingabe!" does not say which.
    const auto bounded = [&args](std::size_t i, std::string_view name, std::int64_t hi,
                                 const std::string& range) {
        return static_cast<std::uint32_t>(
            BoundedWholeNumber(name, args[i], i == 1 ? 1 : 0, hi, range, kFaultyInput));
    };
    const std::string maxN = std::to_string(kMaxHypergeometricN);
    HypergeometricInputs inputs{};
    inputs.N = bounded(1, "GESAMT", kMaxHypergeometricN, "1 ≤ GESAMT ≤ " + maxN);
    const std::string total = std::to_string(inputs.N);
    inputs.M = bounded(2, "MARKIERT", inputs.N, "0 ≤ MARKIERT ≤ GESAMT = " + total);
    inputs.n = bounded(3, "GEZOGEN", inputs.N, "0 ≤ GEZOGEN ≤ GESAMT = " + total);
    inputs.k = bounded(4, "TREFFER", std::min(inputs.M, inputs.n),
                       "0 ≤ TREFFER ≤ MARKIERT = " + std::to_string(inputs.M) +
                           " und TREFFER ≤ GEZOGEN = " + std::to_string(inputs.n));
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
