// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

#include "core/fourfoldworking.h"

#include "core/numbertext.h"
#include "core/rationaltext.h"

namespace stochalon {
namespace {

// The names and exact values of one solution, as the working writes them.
struct Terms {
    // The solution, names and style are held by reference, so a Terms value must not outlive the
    // objects it was built from.
    const FourfoldSolution& s;
    const EventNames& names;
    const WorkingStyle& style;

    std::string Name(Quantity q) const { return QuantityName(q, names); }
    // This dereferences the stored value, so it may be called only for a quantity the solution has
    // set.
    std::string Exact(Quantity q) const { return ExactText(*s[q], style.separator); }
};

void AddBayes(WorkingSteps& working, const Terms& t) {
    const std::string aGivenB = t.Name(Quantity::AGivenB);
    // An empty P(A|B) means its condition B has probability 0, so the working stops after saying
    // so and uses none of the missing values.
    if (!t.s[Quantity::AGivenB]) {
        working.Heading("Bedingte Wahrscheinlichkeit:");
        working.Line(aGivenB + " ist nicht definiert, denn " + t.Name(Quantity::B) + " = 0.");
        return;
    }
    // Bayes' formula needs both branches of the tree; where A or Ā is impossible, the
    // definition of the conditional probability says the same.
    if (t.s[Quantity::BGivenA] && t.s[Quantity::BGivenNotA]) {
        // This path is taken only when both P(B|A) and P(B|Ā) are defined, that is, when neither A
        // nor Ā has probability 0.
        working.Heading("Satz von Bayes:");
        const std::string a = t.Name(Quantity::A), ba = t.Name(Quantity::BGivenA);
        working.Line(aGivenB + " = " + a + " · " + ba + " / (" + a + " · " + ba + " + " +
                     t.Name(Quantity::NotA) + " · " + t.Name(Quantity::BGivenNotA) + ")");
        const std::string ea = t.Exact(Quantity::A), eba = t.Exact(Quantity::BGivenA);
        working.Line("= " + ea + " · " + eba + " / (" + ea + " · " + eba + " + " + t.Exact(Quantity::NotA) +
                     " · " + t.Exact(Quantity::BGivenNotA) + ")");
    } else {
        working.Heading("Bedingte Wahrscheinlichkeit:");
        working.Line(aGivenB + " = " + t.Name(Quantity::AAndB) + " / " + t.Name(Quantity::B));
    }
    // Both headings end in the same filled-in quotient of P(A ∩ B) over P(B), so the two paths
    // differ only in the formula line above it.
    working.Line("= " + FractionOperand(t.Exact(Quantity::AAndB)) + " / " +
                 FractionOperand(t.Exact(Quantity::B)));
    // Only this last value of the chain is rounded or written with all its digits; the lines above
    // stay exact.
    working.Line("= " + ExactAndWrittenText(*t.s[Quantity::AGivenB], t.style));
}

void AddIndependence(WorkingSteps& working, const Terms& t) {
    const std::string product = t.Name(Quantity::A) + " · " + t.Name(Quantity::B);
    working.Heading("Stochastische Unabhängigkeit:");
    // The product is taken exactly on the rationals before it is written, so the comparison below
    // and this line use the same number.
    working.Line(product + " = " + t.Exact(Quantity::A) + " · " + t.Exact(Quantity::B) + " = " +
                 ExactAndWrittenText(*t.s[Quantity::A] * *t.s[Quantity::B], t.style));
    // Compared exactly: two values that round alike are still told apart.
    working.Line(t.Name(Quantity::AAndB) + " = " + t.Exact(Quantity::AAndB) +
                 (Independent(t.s) ? " = " : " ≠ ") + product);
    working.Line(IndependenceVerdict(t.s, t.names));
}

// A count: whole where it comes out whole, otherwise with one decimal.
std::string CountText(const Rational& count, char separator) {
    // For example, 10000 · 1/4 gives "2500", while 10000 · 1/3 is not whole and is written with
    // one decimal.
    return count.DecimalText(count.IsWhole() ? 0 : 1, separator);
}

} // namespace

std::string ExactAndWrittenText(const Rational& value, const WorkingStyle& style) {
    const std::string exact = ExactText(value, style.separator);
    const std::string written = style.full ? GeneralText(value.ToExtended(), style.separator)
                                           : RoundedText(value, style.decimals, style.separator);
    // When the style's text matches the exact one, as with "0,5", it is written once; otherwise
    // the result reads "19/217 ≈ 0,0876".
    return written == exact ? exact : exact + " ≈ " + written;
}

std::vector<std::string> NaturalFrequencyLines(const FourfoldSolution& s, const EventNames& names,
                                               const Rational& population, const WorkingStyle& style) {
    // Every count below dereferences a cell or sum, so an incomplete or contradicted solution
    // yields no lines at all.
    if (!s.complete || s.contradiction)
        return {};
    const char separator = style.separator;
    // Each count is the population times the exact probability, so a count is whole exactly when
    // that product is.
    const auto count = [&](Quantity q) { return CountText(population * *s[q], separator); };
    const std::string na = ComplementName(names.a), nb = ComplementName(names.b);
    // The first line splits the A persons into B and B̄, and the second splits the Ā persons the
    // same way, following the forward tree.
    std::vector<std::string> lines{"Von " + CountText(population, separator) + " Personen sind " +
                                       count(Quantity::A) + " " + names.a + "; von diesen sind " +
                                       count(Quantity::AAndB) + " " + names.b + " und " +
                                       count(Quantity::AAndNotB) + " " + nb + ".",
                                   "Von den " + count(Quantity::NotA) + " Personen, die " + na +
                                       " sind, sind " + count(Quantity::NotAAndB) + " " + names.b + " und " +
                                       count(Quantity::NotAAndNotB) + " " + nb + "."};
    // This line appears only when P(A|B) is defined, that is, when P(B) is not 0.
    if (s[Quantity::AGivenB]) {
        const std::string quotient = count(Quantity::AAndB) + "/" + count(Quantity::B);
        // Counts 19 and 217 give the value "19/217 ≈ 0,0876", which becomes " ≈ 0,0876" after the
        // quotient; counts 100 and 200 give " = 0,5", so the line reads "100/200 = 0,5".
        std::string value = ExactAndWrittenText(*s[Quantity::AGivenB], style);
        // Counts that are already in lowest terms are the fraction itself: it is written once.
        if (value == quotient || value.starts_with(quotient + " "))
            value.erase(0, quotient.size());
        else
            value = " = " + value;
        lines.push_back("Insgesamt sind " + count(Quantity::B) + " Personen " + names.b + ", davon " +
                        count(Quantity::AAndB) + " " + names.a + ": " +
                        QuantityName(Quantity::AGivenB, names) + " = " + quotient + value + ".");
    }
    return lines;
}

WorkingSteps FourfoldWorking(const FourfoldSolution& solution, const EventNames& names,
                             const std::optional<Rational>& population, const WorkingStyle& style) {
    WorkingSteps working;
    // An incomplete or contradicted table gets no steps at all, since each section reads values
    // that only a complete solution sets.
    if (!solution.complete || solution.contradiction)
        return working;
    const Terms terms{solution, names, style};
    // The sections are added in a fixed order: Bayes, then independence, then the optional natural
    // frequencies under their own heading.
    AddBayes(working, terms);
    AddIndependence(working, terms);
    if (population) {
        working.Heading("Natürliche Häufigkeiten:");
        for (std::string& line : NaturalFrequencyLines(solution, names, *population, style))
            working.Line(std::move(line));
    }
    return working;
}

} // namespace stochalon
