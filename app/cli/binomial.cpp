// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "app/cli/arguments.h"
#include "app/cli/subcommand.h"

#include "core/binomial.h"

namespace stochalon::cli {
namespace {

int PrintBinomial(const Invocation& call) {
    RequireArgumentCount(call.args, 4);
    const std::uint32_t n = UnsignedArgument("N", call.args[1]);
    const Extended p = RealArgument("P", call.args[2]);
    const std::uint32_t k = UnsignedArgument("K", call.args[3]);
    if (const auto message = BinomialInputMessage(n, p))
        throw BadInput{*message};
    const auto texts = BinomialResultTexts(ComputeBinomial(n, p, k), call.decimalSeparator);
    call.out << "B(n,p,k) = " << texts.single << '\n'
             << "F(n,p,k) = " << texts.cumulative << '\n'
             << "n! = " << texts.factorial << '\n'
             << "C(n,k) = " << texts.coefficient << '\n';
    return kExitOk;
}

} // namespace

const Subcommand kBinomialCommand{"binomial", "N P K", "B(n,p,k), F(n,p,k), n! und C(n,k)", PrintBinomial};

} // namespace stochalon::cli
