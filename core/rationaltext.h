// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#pragma once

// An exact number as the windows and the command line write it: as a decimal where a short
// one is exact, as a fraction otherwise, or as a decimal with the short fraction beside it.
// The Vierfeldertafel and the Zufallsgröße write their fractions through these alone, so
// that both show 1/6 and 0,5 the same way.

#include "core/rational.h"

#include <string>

namespace stochalon {

// The value rounded to `places` decimals, without trailing zeros: "0,5", "0,0876", "1".
std::string RoundedText(const Rational& value, int places, char decimalSeparator);

// The fraction in brackets after a decimal, " (19/217)", where the value is no whole number
// and its reduced denominator at most 10000; otherwise nothing: a longer fraction says less
// than its decimal.
inline constexpr int kMaxFractionDenominator = 10000;
std::string BracketedFraction(const Rational& value);

// How a value is written: rounded to `places` decimals without trailing zeros, then the
// bracketed fraction: "0,0876 (19/217)", "0,5 (1/2)", "1".
std::string ValueText(const Rational& value, int places, char decimalSeparator);

// A value written exactly: a decimal where one of at most 15 places is exact ("0,0095"),
// otherwise the fraction ("19/217"); as the working and the messages write the numbers.
inline constexpr int kExactPlaces = 15;
std::string ExactText(const Rational& value, char decimalSeparator);

// A result written exactly and as a decimal side by side, as a window shows it: "3" for a
// whole number, "7/2 = 3,5" where the decimal is exact, "35/12 ≈ 2,91666666666667" (15
// significant digits) where it is not; a negative value with the minus sign "−1/6 ≈ −0,1…".
std::string FractionAndDecimalText(const Rational& value, char decimalSeparator);

// The text with a leading "-" written as the minus sign "−", as a line of working shows it.
std::string WithMinusSign(std::string text);

} // namespace stochalon
