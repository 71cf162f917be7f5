// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A probability or level as the binomial questions take it: the exact rational it names and
// its nearest extended value. The extended value is what every tail is computed from and what
// the texts show; the exact one decides where a tail and a level are too close to call in
// extended precision (core/exacttails.h), so that "0,49" is found equal to 0,7².
//
// A typed text gives the rational it names (core/exacttext.h); a number that was computed
// or written in code as a float is the exact binary value it is. Where a computation wants
// the float, the probability converts to it.

#include "core/rational.h"

#include <optional>

namespace stochalon {

class ExactProbability {
  public:
    // The float's own value; a NaN or an infinity has no exact value, which only a
    // computation that asks for it (Exact) finds out, as an invalid operation fault.
    ExactProbability(Extended value);
    // The nearest extended value; beyond the extended range the infinity of its sign, which
    // every probability check refuses.
    explicit ExactProbability(Rational exact);

    operator Extended() const { return value_; }
    Extended Value() const { return value_; }
    const Rational& Exact() const;

  private:
    Extended value_;
    std::optional<Rational> exact_;
};

} // namespace stochalon
