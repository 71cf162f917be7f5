// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// A typed number read as the exact rational it names, or the reason it is none, in the
// words of the pages' notes (core/questioninputs.h): "0,49" is 49/100 and "1/6" is 1/6,
// never the nearest binary float, so that a tail that equals the typed level is found equal.
//
// A decimal: leading blanks, an optional sign, digits with at most one separator, "," or "."
// ("0,49", "0.49", "-1,5", ",5", "5,"; a separator alone reads 0, as in ParseReal), and an
// optional exponent "e" or "E" with an optional sign and digits ("1e-3", "2,5E4").
// A fraction: leading blanks, an optional sign, a whole number, "/" (blanks around it
// allowed, "1 / 6"), a whole number other than 0. Nothing may follow.
//
// The length and the exponent are capped, so that a pasted text of thousands of digits or
// "1e999999999" is refused at once instead of growing a number without end.

#include "core/rational.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stochalon {

inline constexpr std::size_t kMaxExactTextLength = 100; // characters of the whole text
inline constexpr int kMaxExactExponent = 9999;          // |exponent|, beyond extended's 4951

// The number, or nothing after naming in `problem` why the text is none: "p fehlt",
// "p ist keine Zahl", "p darf höchstens 100 Zeichen lang sein", "Der Exponent von p muss
// zwischen −9999 und 9999 liegen", "Der Nenner von p darf nicht 0 sein". The same
// signature as ReadDecimalText, so that a page switches by changing the call.
std::optional<Rational> ReadExactText(std::string_view text, std::string_view name,
                                      std::optional<std::string>& problem);

// A probability 0 ≤ p ≤ 1 given as a float, as a probability field shows it, a text that
// ReadExactText reads back to p: the fraction with the smallest denominator up to
// kMaxFieldDenominator whose nearest extended value is p, when no decimal names the same
// number ("1/6", "2/3" for the table's columns 1.0L / 6 and 2.0L / 3); otherwise the decimal
// with "." and the fewest places that reads back to p ("0.3", not "0.29999999999999999999").
inline constexpr int kMaxFieldDenominator = 100;
std::string ProbabilityFieldText(Extended p);

} // namespace stochalon
