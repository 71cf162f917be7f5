// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/binomial.h"
#include "core/kernels.h"

#include <algorithm>
#include <limits>

namespace stochalon::cli {
namespace {

int PrintBinomial(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 4);
    // The window's words ("n < 16000!") follow where its field can hold the value at all.
    const std::int64_t nValue = WholeNumberArgument("N", args[1]);
    if (nValue < 1 || nValue > kMaxBinomialN) {
        const auto shown = static_cast<std::uint32_t>(std::min<std::int64_t>(nValue, kMaxBinomialN + 1));
        throw OutOfRange("N", args[1], "1 ≤ N ≤ " + std::to_string(kMaxBinomialN),
                         nValue < 0 ? "" : *BinomialInputMessage(shown, 0.5L));
    }
    const auto n = static_cast<std::uint32_t>(nValue);
    const Extended p = ProbabilityArgument("P", args[2]);
    if (const auto message = BinomialInputMessage(n, p))
        throw OutOfRange("P", args[2], "0 < P < 1", *message);
    const auto k = static_cast<std::uint32_t>(
        BoundedWholeNumber("K", args[3], 0, std::numeric_limits<std::uint32_t>::max(), "0 ≤ K ≤ 4294967295"));
    const BinomialValues values = ComputeBinomial(n, p, k);
    const auto texts = BinomialResultTexts(values, call.decimalSeparator);
    call.out << "B(n,p,k) = " << texts.single << '\n'
             << "F(n,p,k) = " << texts.cumulative << '\n'
             << "n! = " << texts.factorial << '\n'
             << "C(n,k) = " << texts.coefficient << '\n';
    // The lines say "keine Berechnung möglich" where a value is missing; the status tells a script.
    if (!values.single)
        throw BadInput{"k ist größer als n: B(n,p,k), F(n,p,k) und C(n,k) sind nicht berechenbar."};
    if (!values.factorial)
        throw BadInput{"n! ist nur bis n = " + std::to_string(kMaxFactorialN) + " berechenbar."};
    return kExitOk;
}

} // namespace

const Subcommand kBinomialCommand{"binomial", "N P K", "B(n,p,k), F(n,p,k), n! und C(n,k)", PrintBinomial};

} // namespace stochalon::cli
