// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The working of the four-field table: Bayes' formula with the exact numbers filled in and
// the answer rounded as the style says, the independence check compared exactly, and the
// natural frequencies.

#include "core/fourfoldworking.h"
#include "core/workingtext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// One expected working. A population of nullopt leaves out the natural-frequency section, as the
// second case shows.
struct WorkingCase {
    const char* what;
    std::vector<Given> givens;
    EventNames names;
    std::optional<Rational> population;
    // The style is brace-initialised as {decimals, separator, flag}. With the flag set the answer
    // keeps every digit. The default {} rounds to 4 decimals with a comma, as in 0,0876.
    WorkingStyle style;
    const char* working;
};

// In the first case 0,01 · 0,95 = 0,0095 and 0,99 · 0,1 = 0,099, whose sum is 0,1085, giving
// 19/217 ≈ 0,0876. For the frequencies, 1 % of 10000 people is 100, of whom 95 are positive. 10 %
// of 9900 is 990, and 95 + 990 = 1085.
TEST(FourfoldWorking, FillsInBayesFormulaAndChecksIndependenceExactly) {
    const std::vector<Given> medical{{Quantity::A, Rational(1, 100)},
                                     {Quantity::BGivenA, Rational(95, 100)},
                                     {Quantity::BGivenNotA, Rational(1, 10)}};
    // In the "alike when rounded" case, P(B|A) = 0,1001/0,5 = 0,2002 and P(B|Ā) = (0,2 −
    // 0,1001)/0,5 = 0,1998. The independence check compares exact values, so 0,1001 ≠ 0,1 even
    // though both round to 0,1.
    const std::vector<WorkingCase> cases{
        {"decimals, rounded",
         medical,
         {"krank", "positiv"},
         Rational(kDefaultPopulation),
         {},
         "Satz von Bayes:\n"
         "P(krank|positiv) = P(krank) · P(positiv|krank) / (P(krank) · P(positiv|krank) + P(nicht krank) · "
         "P(positiv|nicht krank))\n"
         "= 0,01 · 0,95 / (0,01 · 0,95 + 0,99 · 0,1)\n"
         "= 0,0095 / 0,1085\n"
         "= 19/217 ≈ 0,0876\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(krank) · P(positiv) = 0,01 · 0,1085 = 0,001085 ≈ 0,0011\n"
         "P(krank ∩ positiv) = 0,0095 ≠ P(krank) · P(positiv)\n"
         "krank und positiv sind nicht stochastisch unabhängig.\n"
         "\n"
         "Natürliche Häufigkeiten:\n"
         "Von 10000 Personen sind 100 krank; von diesen sind 95 positiv und 5 nicht positiv.\n"
         "Von den 9900 Personen, die nicht krank sind, sind 990 positiv und 8910 nicht positiv.\n"
         "Insgesamt sind 1085 Personen positiv, davon 95 krank: P(krank|positiv) = 95/1085 = 19/217 ≈ "
         "0,0876.\n"},
        {"decimals, every digit",
         medical,
         {},
         std::nullopt,
         {4, '.', true},
         "Satz von Bayes:\n"
         "P(A|B) = P(A) · P(B|A) / (P(A) · P(B|A) + P(Ā) · P(B|Ā))\n"
         "= 0.01 · 0.95 / (0.01 · 0.95 + 0.99 · 0.1)\n"
         "= 0.0095 / 0.1085\n"
         "= 19/217 ≈ 0.0875576036866359\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 0.01 · 0.1085 = 0.001085\n"
         "P(A ∩ B) = 0.0095 ≠ P(A) · P(B)\n"
         "A und B sind nicht stochastisch unabhängig.\n"},
        // Fractions stay fractions; a quotient of two is bracketed.
        {"fractions, dependent",
         {{Quantity::A, Rational(1, 3)},
          {Quantity::BGivenA, Rational(1, 2)},
          {Quantity::BGivenNotA, Rational(1, 4)}},
         {},
         std::nullopt,
         {2, ',', false},
         "Satz von Bayes:\n"
         "P(A|B) = P(A) · P(B|A) / (P(A) · P(B|A) + P(Ā) · P(B|Ā))\n"
         "= 1/3 · 0,5 / (1/3 · 0,5 + 2/3 · 0,25)\n"
         "= (1/6) / (1/3)\n"
         "= 0,5\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 1/3 · 1/3 = 1/9 ≈ 0,11\n"
         "P(A ∩ B) = 1/6 ≠ P(A) · P(B)\n"
         "A und B sind nicht stochastisch unabhängig.\n"},
        {"fractions, independent",
         {{Quantity::A, Rational(1, 2)}, {Quantity::B, Rational(1, 3)}, {Quantity::AAndB, Rational(1, 6)}},
         {"gerade", "groß"},
         std::nullopt,
         {},
         "Satz von Bayes:\n"
         "P(gerade|groß) = P(gerade) · P(groß|gerade) / (P(gerade) · P(groß|gerade) + P(nicht gerade) · "
         "P(groß|nicht gerade))\n"
         "= 0,5 · 1/3 / (0,5 · 1/3 + 0,5 · 1/3)\n"
         "= (1/6) / (1/3)\n"
         "= 0,5\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(gerade) · P(groß) = 0,5 · 1/3 = 1/6 ≈ 0,1667\n"
         "P(gerade ∩ groß) = 1/6 = P(gerade) · P(groß)\n"
         "gerade und groß sind stochastisch unabhängig.\n"},
        // Rounded to two decimals P(A ∩ B) and P(A) · P(B) are both 0,1; exactly they differ.
        {"dependent though alike when rounded",
         {{Quantity::A, Rational(1, 2)},
          {Quantity::B, Rational(1, 5)},
          {Quantity::AAndB, Rational(1001, 10000)}},
         {},
         std::nullopt,
         {2, ',', false},
         "Satz von Bayes:\n"
         "P(A|B) = P(A) · P(B|A) / (P(A) · P(B|A) + P(Ā) · P(B|Ā))\n"
         "= 0,5 · 0,2002 / (0,5 · 0,2002 + 0,5 · 0,1998)\n"
         "= 0,1001 / 0,2\n"
         "= 0,5005 ≈ 0,5\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 0,5 · 0,2 = 0,1\n"
         "P(A ∩ B) = 0,1001 ≠ P(A) · P(B)\n"
         "A und B sind nicht stochastisch unabhängig.\n"},
        // Where A is impossible, Bayes' formula has no branch below A: the definition serves.
        {"A impossible",
         {{Quantity::A, Rational(0)}, {Quantity::AAndB, Rational(0)}, {Quantity::B, Rational(1, 2)}},
         {},
         std::nullopt,
         {},
         "Bedingte Wahrscheinlichkeit:\n"
         "P(A|B) = P(A ∩ B) / P(B)\n"
         "= 0 / 0,5\n"
         "= 0\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 0 · 0,5 = 0\n"
         "P(A ∩ B) = 0 = P(A) · P(B)\n"
         "A und B sind stochastisch unabhängig.\n"},
        {"B impossible",
         {{Quantity::B, Rational(0)}, {Quantity::AAndB, Rational(0)}, {Quantity::A, Rational(1, 2)}},
         {},
         std::nullopt,
         {},
         "Bedingte Wahrscheinlichkeit:\n"
         "P(A|B) ist nicht definiert, denn P(B) = 0.\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 0,5 · 0 = 0\n"
         "P(A ∩ B) = 0 = P(A) · P(B)\n"
         "A und B sind stochastisch unabhängig.\n"},
    };
    // Failures are labelled with the case's description.
    for (const WorkingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The solver is given the same separator as the working style.
        const FourfoldSolution solution = SolveFourfold(c.givens, c.names, c.style.separator);
        // A working needs a complete table. An open table yields no steps, as the last test shows.
        ASSERT_TRUE(solution.complete);
        // WorkingPlainText joins the steps into one text, with a blank line between sections.
        EXPECT_EQ(WorkingPlainText(FourfoldWorking(solution, c.names, c.population, c.style)), c.working);
    }
}

TEST(FourfoldWorking, NaturalFrequenciesAreWholeWhereTheyComeOutWhole) {
    const EventNames medical{"krank", "positiv"};
    const FourfoldSolution s = SolveFourfold({{Quantity::A, Rational(1, 100)},
                                              {Quantity::BGivenA, Rational(95, 100)},
                                              {Quantity::BGivenNotA, Rational(1, 10)}},
                                             medical, ',');
    // NaturalFrequencyLines returns three lines: the split of A, the split of Ā, and the total
    // with P(A|B) as a quotient of counts.
    EXPECT_EQ(
        NaturalFrequencyLines(s, medical, Rational(10000), {}),
        (std::vector<std::string>{
            "Von 10000 Personen sind 100 krank; von diesen sind 95 positiv und 5 nicht positiv.",
            "Von den 9900 Personen, die nicht krank sind, sind 990 positiv und 8910 nicht positiv.",
            "Insgesamt sind 1085 Personen positiv, davon 95 krank: P(krank|positiv) = 95/1085 = 19/217 ≈ "
            "0,0876."}));
    // Counts in lowest terms are not written twice as the fraction.
    const FourfoldSolution test = SolveFourfold({{Quantity::A, Rational(1, 100)},
                                                 {Quantity::BGivenA, Rational(98, 100)},
                                                 {Quantity::BGivenNotA, Rational(5, 100)}},
                                                medical, ',');
    // 100 sick people with 98 positive, and 5 % of 9900 = 495, give 593 positive in all. Since
    // 98/593 is already in lowest terms, it is written only once.
    EXPECT_EQ(NaturalFrequencyLines(test, medical, Rational(10000), {}).back(),
              "Insgesamt sind 593 Personen positiv, davon 98 krank: P(krank|positiv) = 98/593 ≈ 0,1653.");
    // Out of 1000 people, 1 % is 10 and 95 % of those is 9,5. Counts that do not come out whole
    // are written as decimals.
    EXPECT_EQ(NaturalFrequencyLines(s, medical, Rational(1000), {}).front(),
              "Von 1000 Personen sind 10 krank; von diesen sind 9,5 positiv und 0,5 nicht positiv.");
}

// A table that is still open yields a working with no steps at all.
TEST(FourfoldWorking, IsEmptyUntilTheTableIsComplete) {
    const EventNames names;
    const FourfoldSolution open =
        SolveFourfold({{Quantity::A, Rational(1, 100)}, {Quantity::BGivenA, Rational(95, 100)}}, names, ',');
    ASSERT_FALSE(open.complete);
    EXPECT_TRUE(FourfoldWorking(open, names, Rational(kDefaultPopulation), {}).steps.empty());
}

} // namespace
} // namespace stochalon
