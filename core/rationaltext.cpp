// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/rationaltext.h"

#include "core/numbertext.h"

namespace stochalon {

std::string RoundedText(const Rational& value, int places, char decimalSeparator) {
    std::string text = value.DecimalText(places, decimalSeparator);
    // Zeros are cut only after a separator, so "100" keeps its own: 1/2 at 3 places gives "0,500",
    // then "0,5".
    if (text.find(decimalSeparator) != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == decimalSeparator)
            text.pop_back();
    }
    return text;
}

std::string BracketedFraction(const Rational& value) {
    const std::string denominator = value.DenominatorText();
    // The length test comes first so std::stoi never sees a denominator too long for an int; five
    // digits suffice for any value up to 10000.
    if (value.IsWhole() || denominator.size() > 5 || std::stoi(denominator) > kMaxFractionDenominator)
        return {};
    return " (" + value.FractionText() + ")";
}

std::string ValueText(const Rational& value, int places, char decimalSeparator) {
    return RoundedText(value, places, decimalSeparator) + BracketedFraction(value);
}

std::string ExactText(const Rational& value, char decimalSeparator) {
    Rational scaled = value;
    // Each pass multiplies by 10; the first whole result gives the exact places: 3/8 becomes 15/4,
    // 75/2, 375, so three places, "0,375".
    for (int places = 0; places <= kExactPlaces; ++places) {
        if (scaled.IsWhole())
            return value.DecimalText(places, decimalSeparator);
        scaled *= 10;
    }
    return value.FractionText();
}

std::string FractionAndDecimalText(const Rational& value, char decimalSeparator) {
    const std::string fraction = WithMinusSign(value.FractionText());
    if (value.IsWhole())
        return fraction;
    const std::string exact = WithMinusSign(ExactText(value, decimalSeparator));
    // ExactText falls back to the fraction itself, so equal texts mean no decimal of at most 15
    // places is exact.
    if (exact != fraction)
        return fraction + " = " + exact;
    return fraction + " ≈ " + WithMinusSign(GeneralText(value.ToExtended(), decimalSeparator));
}

std::string WithMinusSign(std::string text) {
    if (text.starts_with('-'))
        text.replace(0, 1, "−");
    return text;
}

} // namespace stochalon
