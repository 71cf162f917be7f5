// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A single value of the Poisson distribution, P(X = k) = λ^k / k! · e^(−λ). Shared by the
// Poisson dialog and the command line.

#include "core/checked.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace stochalon {

// The result text when λ or k cannot be read or k! exceeds the extended range.
inline constexpr const char* kNoPoissonComputation = "keine Berechnung möglich!";

// Formed in the order k!, λ^k = exp(k · ln λ), λ^k / k!, then e^(−λ) times that quotient.
// Nothing is checked beforehand; the arithmetic itself faults: k < 0 is a range fault in
// the factorial (before λ is looked at), λ = 0 a division by zero, λ < 0 an invalid
// operation, and k · ln λ above ln of the largest extended value (≈ 11356.52) overflows,
// even where the result would fit.
Extended PoissonProbability(Extended lambda, std::int32_t k);

// λ read with ParseReal, k with ParseInteger32 (decimal separator "."), as the dialog reads
// its fields. Nothing when either text is not a number (an empty one included) or
// k > 1754; λ itself is not examined.
std::optional<Extended> ComputePoisson(std::string_view lambdaText, std::string_view kText);

} // namespace stochalon
