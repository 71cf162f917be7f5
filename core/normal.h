// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The distribution function Φ(x) of the normal distribution, integrated with the composite
// Simpson rule on a grid of the density the user chooses. Shared by the normal
// distribution dialog and the command line.

#include "core/checked.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace stochalon {

// The node density N, nodes per unit length: the dialog's track bar and the command
// line's option.
inline constexpr std::int32_t kMinNodeDensity = 10;
inline constexpr std::int32_t kMaxNodeDensity = 10000;
inline constexpr std::int32_t kDefaultNodeDensity = 100;

// Φ(x) for mean `mu` and standard deviation `sigma` (its sign is ignored), as Simpson's
// rule over [L, x] with L = min(−200, μ − 150·|σ|): 2m intervals, 2m the smallest even
// number ≥ (x − L)·N and at least 2, nodes t_j = L + j·h. Each node term is the standard
// normal density of (t_j − μ)/σ, every step rounded in extended precision; the sum times
// h/3 is divided by |σ|. 0 when x ≤ L.
//
// Faults: σ = 0 divides by zero (0/0, an invalid operation, when μ = −200); more than
// 2147483647 intervals is an integer overflow, raised before any node is computed;
// squares beyond the extended range overflow. `nodeDensity` outside 10 … 10000 is a range
// fault.
Extended IntegrateNormal(Extended x, Extended mu, Extended sigma, std::int32_t nodeDensity);

struct NormalInputs {
    Extended x;
    Extended mu;
    Extended sigma;
};

// Φ(x) as the dialog and the command line show it: IntegrateNormal with its faults, and
// nothing when the grid cannot resolve the density, so that Simpson's rule would give a
// value that is no probability: a step h = 1/N wider than |σ| (σ = 10^-6 at N = 100 gave
// 1329.8), or |μ| so large against |σ| that neighbouring nodes round together
// (μ = x = −10^20 gave 1.597).
std::optional<Extended> ComputeNormal(const NormalInputs& inputs, std::int32_t nodeDensity);

// x, μ and σ from their texts, each read by ParseReal ("." as the decimal point); nothing
// when any of them is rejected. No value is tested: any σ and x go to the integration.
std::optional<NormalInputs> ReadNormalInputs(std::string_view x, std::string_view mu, std::string_view sigma);

} // namespace stochalon
