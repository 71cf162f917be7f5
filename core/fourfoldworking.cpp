// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/fourfoldworking.h"

#include "core/numbertext.h"
#include "core/rationaltext.h"

namespace stochalon {
namespace {

// An operand of "/" that is a fraction itself goes in brackets: "(1/6) / (1/3)".
std::string QuotientOperand(const std::string& text) {
    return text.find('/') == std::string::npos ? text : "(" + text + ")";
}

void AddBayes(WorkingSteps& working, const FourfoldSolution& s, const EventNames& names,
              const WorkingStyle& style) {
    const auto name = [&names](Quantity q) { return QuantityName(q, names); };
    const auto exact = [&s, &style](Quantity q) { return ExactText(*s[q], style.separator); };
    const std::string aGivenB = name(Quantity::AGivenB);
    if (!s[Quantity::AGivenB]) {
        working.Heading("Bedingte Wahrscheinlichkeit:");
        working.Line(aGivenB + " ist nicht definiert, denn " + name(Quantity::B) + " = 0.");
        return;
    }
    // Bayes' formula needs both branches of the tree; where A or Ā is impossible, the
    // definition of the conditional probability says the same.
    if (s[Quantity::BGivenA] && s[Quantity::BGivenNotA]) {
        working.Heading("Satz von Bayes:");
        const std::string a = name(Quantity::A), ba = name(Quantity::BGivenA);
        working.Line(aGivenB + " = " + a + " · " + ba + " / (" + a + " · " + ba + " + " +
                     name(Quantity::NotA) + " · " + name(Quantity::BGivenNotA) + ")");
        const std::string ea = exact(Quantity::A), eba = exact(Quantity::BGivenA);
        working.Line("= " + ea + " · " + eba + " / (" + ea + " · " + eba + " + " + exact(Quantity::NotA) +
                     " · " + exact(Quantity::BGivenNotA) + ")");
    } else {
        working.Heading("Bedingte Wahrscheinlichkeit:");
        working.Line(aGivenB + " = " + name(Quantity::AAndB) + " / " + name(Quantity::B));
    }
    working.Line("= " + QuotientOperand(exact(Quantity::AAndB)) + " / " +
                 QuotientOperand(exact(Quantity::B)));
    working.Line("= " + ExactAndWrittenText(*s[Quantity::AGivenB], style));
}

void AddIndependence(WorkingSteps& working, const FourfoldSolution& s, const EventNames& names,
                     const WorkingStyle& style) {
    const auto name = [&names](Quantity q) { return QuantityName(q, names); };
    const auto exact = [&s, &style](Quantity q) { return ExactText(*s[q], style.separator); };
    const std::string product = name(Quantity::A) + " · " + name(Quantity::B);
    working.Heading("Stochastische Unabhängigkeit:");
    working.Line(product + " = " + exact(Quantity::A) + " · " + exact(Quantity::B) + " = " +
                 ExactAndWrittenText(*s[Quantity::A] * *s[Quantity::B], style));
    // Compared exactly: two values that round alike are still told apart.
    working.Line(name(Quantity::AAndB) + " = " + exact(Quantity::AAndB) + (Independent(s) ? " = " : " ≠ ") +
                 product);
    working.Line(IndependenceVerdict(s, names));
}

} // namespace

std::string ExactAndWrittenText(const Rational& value, const WorkingStyle& style) {
    const std::string exact = ExactText(value, style.separator);
    const std::string written = style.full ? GeneralText(value.ToExtended(), style.separator)
                                           : RoundedText(value, style.decimals, style.separator);
    return written == exact ? exact : exact + " ≈ " + written;
}

WorkingSteps FourfoldWorking(const FourfoldSolution& solution, const EventNames& names,
                             const WorkingStyle& style) {
    WorkingSteps working;
    if (!solution.complete || solution.contradiction)
        return working;
    AddBayes(working, solution, names, style);
    AddIndependence(working, solution, names, style);
    return working;
}

} // namespace stochalon
