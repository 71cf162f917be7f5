// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/randomvariableworking.h"

#include "core/exacttext.h"
#include "core/numbertext.h"
#include "core/rationaltext.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace stochalon {
namespace {

constexpr std::size_t kLeadingTerms = 4;
constexpr std::size_t kTrailingTerms = 2;

std::string Exact(const Rational& x, char separator) {
    return WithMinusSign(ExactText(x, separator));
}

// x as a factor: a negative one in brackets, "(−2) · 1/4".
std::string Factor(const Rational& x, char separator) {
    return NegativeOperand(Exact(x, separator));
}

// A value divided or under a root: a fraction in brackets, "(125/36) / 10", "√(35/12)".
std::string Operand(const Rational& x, char separator) {
    return FractionOperand(Exact(x, separator));
}

// "1 · 0,1 + 2 · 0,1 + 3 · 0,1 + 4 · 0,1 + … (5 weitere Summanden) + 10 · 0,1 + 11 · 0,1".
std::string Sum(const std::vector<std::string>& terms) {
    const bool shortened = terms.size() > kMostWrittenTerms;
    std::string sum;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        if (shortened && i > kLeadingTerms && i + kTrailingTerms < terms.size())
            continue;
        if (i > 0)
            sum += " + ";
        if (shortened && i == kLeadingTerms)
            sum +=
                "… (" + std::to_string(terms.size() - kLeadingTerms - kTrailingTerms) + " weitere Summanden)";
        else
            sum += terms[i];
    }
    return sum;
}

// The decimal of an exact value with its sign of equality: "= 3,5" where the decimal is the
// value itself, "≈ 2,9167" where rounding changed it; in full, the exact decimal or, where
// it has none of at most 15 places, 15 significant digits.
std::string Decimal(const Rational& value, const WorkingStyle& style) {
    const std::string exact = ExactText(value, style.separator);
    std::string decimal;
    if (style.full) {
        decimal =
            exact.find('/') == std::string::npos ? exact : GeneralText(value.ToExtended(), style.separator);
    } else {
        decimal = RoundedText(value, style.decimals, style.separator);
        // A small negative value that rounds away is 0, not "−0".
        if (decimal == "-0")
            decimal = "0";
    }
    return (decimal == exact ? "= " : "≈ ") + WithMinusSign(decimal);
}

// "7/2 = 3,5", "−1/6 ≈ −0,1667"; a whole number alone.
std::string FractionAndDecimal(const Rational& value, const WorkingStyle& style) {
    const std::string fraction = WithMinusSign(value.FractionText());
    return value.IsWhole() ? fraction : fraction + " " + Decimal(value, style);
}

// "√0,49 = 0,7", "√(35/12) ≈ 1,7078": `root`, computed in binary, is written as exact where
// the decimal it reads as squares to `square` exactly.
std::string Root(const Rational& square, Extended root, const WorkingStyle& style) {
    const std::string text = "√" + Operand(square, style.separator) + " ";
    std::optional<std::string> problem;
    const std::optional<Rational> decimal = ReadExactText(GeneralText(root, '.'), "", problem);
    if (decimal && *decimal * *decimal == square)
        return text + Decimal(*decimal, style);
    return text + "≈ " + WorkingNumber(root, style);
}

} // namespace

WorkingSteps RandomVariableWorking(const RandomVariableTable& table, Weights weights,
                                   const RandomVariableSummary& summary, const WorkingStyle& style) {
    const char separator = style.separator;
    const std::string mean = Factor(summary.mean, separator);
    std::vector<std::string> products, squares;
    for (std::size_t i = 0; i < table.values.size(); ++i) {
        const std::string weight = Exact(table.weights[i], separator);
        products.push_back(Factor(table.values[i], separator) + " · " + weight);
        std::string square = "(";
        square.append(Exact(table.values[i], separator))
            .append(" − ")
            .append(mean)
            .append(")² · ")
            .append(weight);
        squares.push_back(std::move(square));
    }
    WorkingSteps working;
    if (weights == Weights::Probabilities) {
        working.Line("E(X) = " + Sum(products) + " = " + FractionAndDecimal(summary.mean, style));
        working.Line("Var(X) = " + Sum(squares) + " = " + FractionAndDecimal(summary.variance, style));
        working.Line("σ = √Var(X) = " + Root(summary.variance, summary.sigma, style));
        return working;
    }
    // Of data, the squared deviations are summed once and divided by n and by n − 1.
    const std::string n = Exact(summary.total, separator);
    const Rational squaresSum = summary.variance * summary.total;
    const std::string squaresSumText = Operand(squaresSum, separator);
    working.Line("x̄ = (" + Sum(products) + ") / " + n + " = " + FractionAndDecimal(summary.mean, style));
    working.Line("Summe der Abweichungsquadrate: " + Sum(squares) + " = " +
                 FractionAndDecimal(squaresSum, style));
    working.Line("Varianz der Daten (÷ n) = " + squaresSumText + " / " + n + " = " +
                 FractionAndDecimal(summary.variance, style));
    working.Line("Standardabweichung der Daten (÷ n) = " + Root(summary.variance, summary.sigma, style));
    if (summary.sampleVariance) {
        working.Line("Stichprobenvarianz s² (÷ (n − 1)) = " + squaresSumText + " / " +
                     Exact(summary.total - 1, separator) + " = " +
                     FractionAndDecimal(*summary.sampleVariance, style));
        working.Line("Stichprobenstandardabweichung s = " +
                     Root(*summary.sampleVariance, *summary.sampleSigma, style));
    }
    return working;
}

} // namespace stochalon
