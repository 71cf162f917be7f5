// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/binomial.h"
#include "core/kernels.h"

namespace stochalon::cli {
namespace {

int PrintBinomial(const Invocation& call) {
    const CallArguments args = ReadCall(call.args, 4);
    const std::uint32_t n = UnsignedArgument("N", args[1]);
    const Extended p = RealArgument("P", args[2]);
    const std::uint32_t k = UnsignedArgument("K", args[3]);
    if (const auto message = BinomialInputMessage(n, p))
        throw BadInput{*message};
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
