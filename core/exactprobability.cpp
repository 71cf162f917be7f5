// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/exactprobability.h"

#include "core/arithmetic_fault.h"

#include <cmath>
#include <limits>

namespace stochalon {
namespace {

Extended NearestValue(const Rational& exact) {
    // Built once; values beyond it map to the infinity of their sign instead of going through
    // ToExtended.
    static const Rational kLargest = Rational::OfBinary(std::numeric_limits<Extended>::max());
    if (exact > kLargest || exact < -kLargest)
        return exact.Sign() * std::numeric_limits<Extended>::infinity();
    return exact.ToExtended();
}

} // namespace

// Only a finite float gets an exact rational; for NaN or infinity exact_ stays empty.
ExactProbability::ExactProbability(Extended value) : value_(value) {
    if (std::isfinite(value))
        exact_ = Rational::OfBinary(value);
}

ExactProbability::ExactProbability(Rational exact) : value_(NearestValue(exact)), exact_(std::move(exact)) {}

const Rational& ExactProbability::Exact() const {
    // An empty exact_ from a NaN or infinite float surfaces only here, as an invalid-operation
    // fault.
    if (!exact_)
        throw ArithmeticFault(FaultKind::FloatInvalid);
    return *exact_;
}

} // namespace stochalon
