// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/phraseworking.h"

#include "core/binomialrange.h"
#include "core/binomialtails.h"

namespace stochalon {
namespace {

// "≈ 1 − 0,9716": an expression of written values, "=" only where none was rounded.
std::string Expression(const std::string& text, std::initializer_list<Extended> values,
                       const WorkingStyle& style) {
    bool exact = true;
    for (const Extended x : values)
        exact = exact && WrittenExactly(x, style);
    // Both markers carry their own leading space, so the expression can be appended straight after
    // an F-term.
    return (exact ? " = " : " ≈ ") + text;
}

} // namespace

// Each phrase is rewritten through F-terms of the lower tail and then given its value. The
// subtraction between F-values is shown only as working; the final number comes from a separately
// computed value.
std::string PhraseLine(Phrase phrase, std::uint32_t n, const ExactProbability& p, std::uint32_t k,
                       std::uint32_t b, const WorkingStyle& style) {
    checked::ClearFloatFaults();
    const BinomialTails x(n, p);
    const std::string pText = TermNumber(p, style.separator);
    const std::string kText = std::to_string(k);
    // This is computed in 64 bits so that k = 0 would give "-1" rather than a wrapped unsigned
    // value. Every branch that prints it returns early for k = 0.
    const std::string below = std::to_string(std::int64_t{k} - 1);
    const auto number = [&style](Extended value) { return WorkingNumber(value, style); };
    const auto result = [&style](Extended value) {
        return std::string(" ").append(EqualsNumber(value, style));
    };
    // F(k − 1) is shared by the exactly, less-than, at-least and between cases. For k = 0 it is 0,
    // since no outcome lies below 0.
    const Extended atMostBelow = k == 0 ? 0 : x.AtMost(k - 1);
    switch (phrase) {
    case Phrase::Exactly: {
        // The result is taken from ComputeBinomialInterval, not from the difference of the two
        // written tail values, which may each be rounded.
        const Extended exactly = ComputeBinomialInterval(n, p, k, k).exactly;
        if (k == 0)
            return "genau 0: P(X = 0) = " + FTerm(n, pText, 0) + result(exactly);
        return "genau " + kText + ": P(X = " + kText + ") = P(X ≤ " + kText + ") − P(X ≤ " + below +
               ") = " + FTerm(n, pText, k) + " − " + FTerm(n, pText, k - 1) +
               Expression(number(x.AtMost(k)) + " − " + number(atMostBelow), {x.AtMost(k), atMostBelow},
                          style) +
               result(exactly);
    }
    case Phrase::AtMost:
        return "höchstens " + kText + ": P(X ≤ " + kText + ") = " + FTerm(n, pText, k) + result(x.AtMost(k));
    case Phrase::LessThan:
        if (k == 0)
            return "weniger als 0: P(X < 0) = 0";
        return "weniger als " + kText + ": P(X < " + kText + ") = P(X ≤ " + below +
               ") = " + FTerm(n, pText, k - 1) + result(atMostBelow);
    case Phrase::AtLeast:
        if (k == 0)
            return "mindestens 0: P(X ≥ 0) = 1";
        return "mindestens " + kText + ": P(X ≥ " + kText + ") = 1 − P(X ≤ " + below + ") = 1 − " +
               FTerm(n, pText, k - 1) + Expression("1 − " + number(atMostBelow), {atMostBelow}, style) +
               result(x.AtLeast(k));
    case Phrase::MoreThan:
        return "mehr als " + kText + ": P(X > " + kText + ") = 1 − P(X ≤ " + kText + ") = 1 − " +
               FTerm(n, pText, k) + Expression("1 − " + number(x.AtMost(k)), {x.AtMost(k)}, style) +
               result(x.AtLeast(k + 1));
    case Phrase::Between: {
        const std::string range = "P(" + kText + " ≤ X ≤ " + std::to_string(b) + ")";
        const Extended between = ComputeBinomialInterval(n, p, k, b).between;
        const std::string head = "zwischen " + kText + " und " + std::to_string(b) + ": " + range;
        // With k = 0 there is no lower tail to subtract, so BetweenTerm alone writes the range.
        if (k == 0)
            return head + " = " + BetweenTerm(n, pText, k, b) + result(between);
        return head + " = P(X ≤ " + std::to_string(b) + ") − P(X ≤ " + below + ") = " + FTerm(n, pText, b) +
               " − " + FTerm(n, pText, k - 1) +
               Expression(number(x.AtMost(b)) + " − " + number(atMostBelow), {x.AtMost(b), atMostBelow},
                          style) +
               result(between);
    }
    }
    // This is reached only for a Phrase value outside the six enumerators, and it gives an empty
    // line.
    return {};
}

} // namespace stochalon
