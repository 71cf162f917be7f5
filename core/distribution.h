// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// The distributions of the window "Wahrscheinlichkeitsrechner" and of the command
// "verteilung", behind one small interface: the window, its chart and the command know only
// this, so that a new distribution is one file (core/distribution_*.cpp) and one row of
// kDistributionTypes.
//
// Tails are taken from the library's complement, never as 1 − P(X ≤ x), so that P(X ≥ a)
// far out keeps its digits down to the smallest extended number.

#include "core/checked.h"
#include "core/fieldreading.h"
#include "core/rational.h"

#include <compare>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace stochalon {

class Distribution {
  public:
    virtual ~Distribution() = default;

    // Whether X takes whole numbers only; then Mass is P(X = k), else the density.
    virtual bool Discrete() const = 0;
    // The ends of the support (infinite where it has none).
    virtual Extended Lowest() const = 0;
    virtual Extended Highest() const = 0;
    // P(X = x) or the density at x; 0 outside the support.
    virtual Extended Mass(Extended x) const = 0;
    // P(X = k) for the `count` whole numbers k from `lo` on (discrete), for the chart's bars.
    virtual std::vector<Extended> Masses(Extended lo, std::size_t count) const;
    // P(X ≤ x) and its complement P(X > x), for any x.
    virtual Extended AtMost(Extended x) const = 0;
    virtual Extended Above(Extended x) const = 0;
    // Continuous: the x with P(X ≤ x) = q, 0 < q < 1. Discrete: a first guess of the
    // smallest k with P(X ≤ k) ≥ q, which SmallestWithAtMost makes exact.
    virtual Extended Quantile(const Rational& q) const = 0;
    // How P(X ≤ k) compares with q; exactly where the distribution can (the binomial one).
    virtual std::strong_ordering CompareAtMost(Extended k, const Rational& q) const;
    virtual Extended Mean() const = 0;
    virtual Extended Sigma() const = 0;
};

// The smallest k with P(X ≤ k) ≥ q of a discrete distribution.
Extended SmallestWithAtMost(const Distribution& distribution, const Rational& q);

// A parameter as its field and the command name it: "n", "(1 ≤ n ≤ 16000)"; a whole one
// takes whole numbers only.
struct ParameterShape {
    const char* name;
    const char* range;
    bool whole = false;
};

// One kind of distribution: its German name, its word on the command line, its parameters
// with a default each, how their values are judged and how it is made from them.
struct DistributionType {
    const char* title; // "Binomialverteilung"
    const char* word;  // "binomial"
    bool discrete;
    std::vector<ParameterShape> parameters;
    std::vector<const char*> defaults; // as typed into the fields at the start
    // Why each value cannot be used, in the order of `parameters`.
    std::vector<std::optional<std::string>> (*judge)(std::span<const Extended> values);
    // For values the judge accepted.
    std::unique_ptr<Distribution> (*make)(std::span<const Rational> values);
};

extern const DistributionType kBinomialType;
extern const DistributionType kHypergeometricType;
extern const DistributionType kPoissonType;
extern const DistributionType kGeometricType;
extern const DistributionType kNormalType;
extern const DistributionType kExponentialType;
extern const DistributionType kUniformType;

// N(μ; σ²) and the Poisson distribution of mean λ from computed values (the
// approximations of core/normalapproximation), for σ > 0 and λ > 0.
std::unique_ptr<Distribution> MakeNormal(Extended mu, Extended sigma);
std::unique_ptr<Distribution> MakePoisson(Extended lambda);

// In the order of the window's choice.
inline const DistributionType* const kDistributionTypes[] = {
    &kBinomialType, &kHypergeometricType, &kPoissonType, &kGeometricType,
    &kNormalType,   &kExponentialType,    &kUniformType};

// The judges' words for a real parameter: why `x` named `name` is no number greater than 0
// and at most `highest` ("λ muss größer als 0 sein"); why it is not finite.
std::optional<std::string> PositiveProblem(std::string_view name, Extended x, Extended highest);
// A whole parameter's value for WholeProblem, held within the range of its type.
std::int64_t WholeValue(Extended x);
std::optional<std::string> FiniteProblem(std::string_view name, Extended x);

// The type of the command line's word, or nothing.
const DistributionType* FindDistributionType(std::string_view word);

// A number typed as a decimal with either separator or as a fraction ("1/6"), as the
// exact number it names; for a whole parameter the text must name a whole number.
FieldReading<Rational> ReadNumberText(std::string_view text, std::string_view name, bool whole);

// The parameters read and judged: a distribution when all of them can be used.
struct DistributionReading {
    std::vector<std::optional<std::string>> problems; // one per parameter
    std::unique_ptr<Distribution> distribution;
};
DistributionReading ReadDistribution(const DistributionType& type, std::span<const std::string> texts);

} // namespace stochalon
