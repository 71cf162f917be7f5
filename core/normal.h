// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The distribution function Φ(x) of the normal distribution, integrated with the composite
// Simpson rule on a grid of the density the user chooses. Shared by the normal
// distribution dialog and the command line.

#include "core/checked.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stochalon {

// The node density N, nodes per unit length: the dialog's track bar and the command
// line's option.
inline constexpr std::int32_t kMinNodeDensity = 10;
inline constexpr std::int32_t kMaxNodeDensity = 10000;
inline constexpr std::int32_t kDefaultNodeDensity = 100;

// The fewest nodes per standard deviation with which every shown Φ(x) lies within one
// unit of its fourth decimal of the exact value (the proof is beside the integration).
// Coarser grids are refused; finer ones show how far they are off on the deviation line.
inline constexpr std::int32_t kMinNodesPerDeviation = 4;

// The three numbers of Φ(x), and the difference the integration starts from, as the
// messages name them.
enum class NormalInput { X, Mu, Sigma, XMinusMu };

// An input the integration cannot take: infinite itself, or x − μ or σ² beyond the
// extended range. An overflow, as the arithmetic would raise it, whose message names
// the input ("Gleitkommaüberlauf: σ² liegt außerhalb des Zahlbereichs"); `input()` tells
// the command line which of its arguments to name.
class UnusableNormalInput : public ArithmeticFault {
  public:
    explicit UnusableNormalInput(NormalInput input);
    NormalInput input() const noexcept { return input_; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    NormalInput input_;
    std::string message_;
};

// Throws UnusableNormalInput for the first input, in the order x, μ, σ, x − μ, σ², that
// the integration cannot take; before any arithmetic of IntegrateNormal.
void CheckNormalInputs(Extended x, Extended mu, Extended sigma);

// Φ(x) for mean `mu` and standard deviation `sigma` (its sign is ignored), as Simpson's
// rule over the distance d = t − μ, on the part of the line where the density adds to
// what a shown digit can see: from below μ − 10·|σ| (closer below x when x lies far below
// μ) up to min(x − μ, 40·|σ|). The grid ends there and steps down by
// h = max(1/N, |σ|/10000) (finer still far below μ), 2m intervals, 2m the smallest even
// number reaching the start and at least 2; at most about half a million intervals. Each
// node term is the standard normal density of d/σ, every step rounded in extended
// precision; the sum times h/3 is divided by |σ|.
//
// Faults: first those of CheckNormalInputs (an infinite input, x − μ or σ² beyond the
// extended range); σ = 0 divides by zero (0/0, an invalid operation, when μ = −200);
// squares of x below μ beyond the extended range overflow (|x − μ| or |x − μ|/|σ| above
// about 10^2466). `nodeDensity` outside 10 … 10000 is a range fault. No node count can
// overflow.
Extended IntegrateNormal(Extended x, Extended mu, Extended sigma, std::int32_t nodeDensity);

struct NormalInputs {
    Extended x;
    Extended mu;
    Extended sigma;
};

// x, μ and σ from their texts, each read by ParseReal ("." as the decimal point); nothing
// when any of them is rejected. No value is tested: any σ and x go to the integration.
std::optional<NormalInputs> ReadNormalInputs(std::string_view x, std::string_view mu, std::string_view sigma);

// What the dialog and the command line show for one computation.
struct NormalTexts {
    // Whether Φ was computed.
    bool computed = false;
    // GeneralText(Φ), or "keine Berechnung möglich".
    std::string phi;
    // How far Φ lies from the exact value ("3,3·10⁻⁹"); empty when nothing was computed
    // or the exact value is unknown (μ or σ beyond the extended range).
    std::string deviation;
    // When the grid is too coarse for σ: the node density it needs
    // ("Für σ = 0,005 sind mindestens 12800 Stützstellen nötig."); empty otherwise.
    std::string refusal;
};

// The dialog's caption of the deviation.
inline constexpr const char* kDeviationCaption = "Abweichung vom exakten Φ(x): ";

// Φ(x) with its deviation from the exact distribution function, for inputs that could be
// read (nothing: "keine Berechnung möglich"). The integration's faults come first; then a
// grid with fewer than kMinNodesPerDeviation nodes per standard deviation is refused.
NormalTexts ComputeNormal(const std::optional<NormalInputs>& inputs, std::int32_t nodeDensity,
                          char decimalSeparator);

// |phi − Φ(x)| with Φ from Boost.Math's normal distribution in extended precision, its
// upper tail taken as the complement, so that a Φ near 1 keeps its digits. NaN where
// Boost.Math cannot say.
Extended NormalDeviation(const NormalInputs& inputs, Extended phi);

// A small positive number as "3,3·10⁻⁹": two significant digits, the exponent in
// superscript digits; "0" for 0, nothing for NaN and infinity.
std::string DeviationText(Extended deviation, char decimalSeparator);

} // namespace stochalon
