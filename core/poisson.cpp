// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/poisson.h"

#include "core/kernels.h"
#include "core/numbertext.h"

#include <limits>
#include <utility>

namespace stochalon {

using namespace checked;

Extended PoissonProbability(Extended lambda, std::int32_t k) {
    ClearFloatFaults();
    const Extended factorial = Factorial(static_cast<Extended>(k));
    const Extended exponent = Mul(static_cast<Extended>(k), Ln(lambda));
    const Extended quotient = Div(Exp(exponent), factorial);
    const Extended damping = Exp(-lambda);
    // For λ above about 11355 e^(−λ) leaves the normal range: it keeps only a few bits or
    // becomes 0, while the quotient can lift the true product far back into the range
    // (λ = 12000, k = 1209 gives about 4.6 · 10^−3484). Then e^(−λ) goes into the exponent
    // instead, which keeps the full precision.
    if (damping < std::numeric_limits<Extended>::min()) [[unlikely]]
        return Div(Exp(Sub(exponent, lambda)), factorial);
    return Mul(damping, quotient);
}

std::optional<Extended> ComputePoisson(std::string_view lambdaText, std::string_view kText) {
    const Parsed<Extended> lambda = ParseReal(lambdaText);
    const Parsed<std::int32_t> k = ParseInteger32(kText);
    // Signed: a negative k goes on to the factorial's range fault.
    if (!lambda.ok() || !k.ok() || std::cmp_greater(k.value, kMaxFactorialN))
        return std::nullopt;
    return PoissonProbability(lambda.value, k.value);
}

} // namespace stochalon
