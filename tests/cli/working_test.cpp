// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "--rechenweg" on the commands of the windows' questions: the results exactly as without
// the option, a blank line, then the working the window shows, as plain text.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// Runs each case twice, with ',' as decimal separator: once as given and once with "--rechenweg"
// added. The second run must succeed and write nothing to the error stream. Its output must repeat
// the first run's output verbatim, then a blank line, and then contain the case's line whole,
// somewhere in the working.
TEST(WorkingOption, FollowsTheResultsWithTheWindowsWorking) {
    // Only one telling line per case is checked, so the rest of each working may change without
    // breaking this test; the later tests pin whole workings.
    const struct {
        std::vector<std::string> args;
        // The search below starts at the blank line and needs a newline after the text. So the
        // line cannot be the start of a longer line, and it cannot be matched inside the plain
        // results.
        const char* line; // a whole line of the working
    } cases[] = {
        {{"hypothesentest", "100", "0,5", "0,05", "links"},
         "Entscheidungsregel: Ist X ≤ 41, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt."},
        {{"hypothesentest", "100", "0,5", "0,05", "rechts", "0,6"},
         "Fehler 2. Art: β = P(0 ≤ X ≤ 58 | p = 0,6) = F(100; 0,6; 58) ≈ 0,3775"},
        {{"hypothesentest", "100", "0,5", "0,05", "beidseitig"},
         "Entscheidungsregel: Ist X ≤ 39 oder X ≥ 61, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt."},
        {{"ablehnungsbereich", "100", "0,5", "0,05"},
         "F(100; 0,5; 41) ≈ 0,0443 ≤ 0,05 < F(100; 0,5; 42) ≈ 0,0666 ⇒ k = 41"},
        {{"mindestens", "1/6", "1", "0,9"},
         "1 − F(12; 1/6; 0) ≈ 0,8878 < 0,9 ≤ 1 − F(13; 1/6; 0) ≈ 0,9065 ⇒ n = 13"},
        // P(X ≤ 2) = 1/2 exactly for five fair trials: "=" on both sides.
        {{"hoechstens", "0,5", "2", "0,5"}, "F(6; 0,5; 2) ≈ 0,3438 < 0,5 = F(5; 0,5; 2) = 0,5 ⇒ n = 5"},
        {{"quantil", "100", "0,5", "0,95"},
         "F(100; 0,5; 57) ≈ 0,9334 < 0,95 ≤ F(100; 0,5; 58) ≈ 0,9557 ⇒ k = 58"},
        {{"intervall", "100", "0,5", "41", "59"},
         "zwischen 41 und 59: P(41 ≤ X ≤ 59) = P(X ≤ 59) − P(X ≤ 40) = F(100; 0,5; 59) − F(100; 0,5; 40) ≈ "
         "0,9716 "
         "− 0,0284 ≈ 0,9431"},
        {{"sigmaumgebung", "100", "0,5"},
         "μ ± 1,96σ = 50 ± 9,8 ⇒ 40,2 ≤ X ≤ 59,8 ⇒ 41 ≤ X ≤ 59; P(41 ≤ X ≤ 59) = F(100; 0,5; 59) − F(100; "
         "0,5; "
         "40) ≈ 0,9431"},
        {{"konfidenzintervall", "100", "25"},
         "γ = 95 % ⇒ c = 1,96 (gerundeter Wert der Schulbücher; genau: c = 1,95996398454005)"},
    };
    for (const auto& c : cases) {
        // Prints the arguments with every failure, since the assertions in the loop alone would
        // not say which command failed.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // The plain run's status is not checked here; its output only serves as the expected
        // beginning of the second run.
        const Outcome plain = RunInProcess(c.args, ',');
        std::vector<std::string> asked = c.args;
        // Index 1 is just after the command name, e.g. {"quantil", "--rechenweg", "100", "0,5",
        // "0,95"}. This test covers the option right after the name; ExpectWorkingAfterTheResults
        // covers it at the end.
        asked.insert(asked.begin() + 1, "--rechenweg"); // an option may stand anywhere
        const Outcome working = RunInProcess(asked, ',');
        // An ASSERT inside the loop leaves the whole test, so no case after a failing run is
        // tried.
        ASSERT_EQ(working.status, kExitOk);
        EXPECT_EQ(working.err, "");
        // Takes one character more than the plain output and compares it with the plain output
        // plus "\n". This checks the verbatim results and the newline after them; since the
        // results end in their own newline, this extra one is the blank line.
        ASSERT_EQ(working.out.substr(0, plain.out.size() + 1), plain.out + "\n");
        // The search begins at the blank line's newline, so the "\n" before the line can match
        // there and the working's first line counts as well as any later one. On failure the whole
        // output is printed.
        EXPECT_NE(working.out.find(std::string("\n").append(c.line).append("\n"), plain.out.size()),
                  std::string::npos)
            << working.out;
    }
}

// Pins one command's whole output byte for byte, with '.' as decimal separator and the option
// after all arguments. That output is the three results, the blank line, the logarithm derivation,
// and a table whose columns are padded with spaces and whose chosen row carries an arrow.
TEST(WorkingOption, WritesTheTrialTableInAlignedColumns) {
    const Outcome run = RunInProcess({"mindestens", "1/6", "1", "0,9", "--rechenweg"}, '.');
    // ln(0.1)/ln(5/6) ≈ 12.6293 is rounded up to 13. The table then covers n = 10 to 16, three
    // rows on each side of 13. The closing line is the one the first test checks with commas.
    EXPECT_EQ(run.out, "n = 13\n"
                       "P(X ≥ 1) = 0.906536121012821 für n = 13\n"
                       "P(X ≥ 1) = 0.887843345215385 für n = 12\n"
                       "\n"
                       "P(X ≥ 1) = 1 − P(X = 0) = 1 − (5/6)ⁿ ≥ 0.9\n"
                       "⇔ (5/6)ⁿ ≤ 0.1\n"
                       "⇔ n ≥ ln(0.1)/ln(5/6) ≈ 12.6293 (geteilt durch ln(5/6) < 0: das Ungleichheitszeichen "
                       "kehrt sich um)\n"
                       "⇒ kleinstes n = 13\n"
                       "  n    P(X ≥ 1) = 1 − F(n; 1/6; 0)   Vergleich mit Mindestwahrscheinlichkeit\n"
                       "  10   0.8385                        < 0.9\n"
                       "  11   0.8654                        < 0.9\n"
                       "  12   0.8878                        < 0.9\n"
                       "→ 13   0.9065                        > 0.9\n"
                       "  14   0.9221                        > 0.9\n"
                       "  15   0.9351                        > 0.9\n"
                       "  16   0.9459                        > 0.9\n"
                       "1 − F(12; 1/6; 0) ≈ 0.8878 < 0.9 ≤ 1 − F(13; 1/6; 0) ≈ 0.9065 ⇒ n = 13\n");
}

// A case for ExpectWorkingAfterTheResults, holding the expected working whole rather than one line
// of it.
struct WholeWorking {
    // The command without "--rechenweg"; the helper runs it as given and again with the option
    // appended last.
    std::vector<std::string> args;
    // Compared exactly, so it must end with the final newline and nothing may follow it.
    const char* working; // every line after the blank line
};

// The output with the option is the output without it, a blank line and the whole working.
void ExpectWorkingAfterTheResults(const std::vector<WholeWorking>& cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome plain = RunInProcess(c.args, ',');
        std::vector<std::string> asked = c.args;
        // Appending puts the option after every argument, including options such as
        // "--haeufigkeiten" that a case already carries.
        asked.push_back("--rechenweg");
        const Outcome working = RunInProcess(asked, ',');
        // Checking the plain run too reports a failing command with its error text instead of as a
        // mismatched output.
        ASSERT_EQ(plain.status, kExitOk) << plain.err;
        ASSERT_EQ(working.status, kExitOk) << working.err;
        EXPECT_EQ(working.err, "");
        // Exact equality: any change in wording, rounding, spacing or order of the working fails
        // here.
        EXPECT_EQ(working.out, plain.out + "\n" + c.working);
    }
}

// The working of "naeherung" first gives the exact binomial probability. It then standardises with
// μ = n · p and σ = √(n · p · (1 − p)), once with the bounds widened by 0,5 and once without. A
// Poisson value with λ = n · p follows, then the Laplace condition σ > 3. For n = 100, p = 0,5 and
// a = 40: z₁ = (40 − 0,5 − 50)/5 = −2,1 with the correction, and (40 − 50)/5 = −2 without it.
TEST(WorkingOption, ApproximationStandardisesWithAndWithoutContinuityCorrection) {
    ExpectWorkingAfterTheResults({
        {{"naeherung", "100", "0,5", "40", "60"},
         "P(40 ≤ X ≤ 60) = P(X ≤ 60) − P(X ≤ 39) = F(100; 0,5; 60) − F(100; 0,5; 39) ≈ 0,9824 − 0,0176 = "
         "0,9648\n"
         "\n"
         "Näherung durch die Normalverteilung\n"
         "μ = n · p = 100 · 0,5 = 50\n"
         "σ = √(n · p · (1 − p)) = √(100 · 0,5 · 0,5) = 5\n"
         "mit Stetigkeitskorrektur:\n"
         "z₁ = (40 − 0,5 − 50)/5 = −2,1\n"
         "z₂ = (60 + 0,5 − 50)/5 = 2,1\n"
         "P(40 ≤ X ≤ 60) ≈ Φ(z₂) − Φ(z₁) = Φ(2,1) − Φ(−2,1) ≈ 0,9821 − 0,0179 ≈ 0,9643\n"
         "ohne Stetigkeitskorrektur:\n"
         "z₁ = (40 − 50)/5 = −2\n"
         "z₂ = (60 − 50)/5 = 2\n"
         "P(40 ≤ X ≤ 60) ≈ Φ(z₂) − Φ(z₁) = Φ(2) − Φ(−2) ≈ 0,9772 − 0,0228 ≈ 0,9545\n"
         "Poissonverteilung mit λ = n · p = 50: P(40 ≤ Y ≤ 60) ≈ 0,8633\n"
         "\nLaplace-Bedingung\nσ = 5 > 3: die Näherung ist brauchbar\n"},
        // σ = 3 exactly: the condition σ > 3 fails; no term for below 0.
        {{"naeherung", "100", "0,1", "0", "5"},
         "P(0 ≤ X ≤ 5) = P(X ≤ 5) = F(100; 0,1; 5) ≈ 0,0576\n"
         "\n"
         "Näherung durch die Normalverteilung\n"
         "μ = n · p = 100 · 0,1 = 10\n"
         "σ = √(n · p · (1 − p)) = √(100 · 0,1 · 0,9) = 3\n"
         "mit Stetigkeitskorrektur:\n"
         "z₁ = (0 − 0,5 − 10)/3 = −3,5\n"
         "z₂ = (5 + 0,5 − 10)/3 = −1,5\n"
         "P(0 ≤ X ≤ 5) ≈ Φ(z₂) − Φ(z₁) = Φ(−1,5) − Φ(−3,5) ≈ 0,0668 − 0,0002 = 0,0666\n"
         "ohne Stetigkeitskorrektur:\n"
         "z₁ = (0 − 10)/3 ≈ −3,3333\n"
         "z₂ = (5 − 10)/3 ≈ −1,6667\n"
         "P(0 ≤ X ≤ 5) ≈ Φ(z₂) − Φ(z₁) = Φ(−1,6667) − Φ(−3,3333) ≈ 0,0478 − 0,0004 = 0,0474\n"
         "Poissonverteilung mit λ = n · p = 10: P(0 ≤ Y ≤ 5) ≈ 0,0671\n"
         "\nLaplace-Bedingung\nσ = 3 ≤ 3: die Näherung ist nicht brauchbar\n"},
    });
}

// The working of "vierfeldertafel" fills the Bayes formula, compares P(A) · P(B) with P(A ∩ B) and
// counts the same facts in 10000 people. First case: the numerator is 0,01 · 0,95 = 0,0095 and the
// denominator 0,0095 + 0,99 · 0,1 = 0,1085, giving 19/217. Since 0,001085 ≠ 0,0095, A and B are
// not independent.
TEST(WorkingOption, FourfoldTableFillsInBayesFormulaAndChecksIndependence) {
    // The second case gives P(A ∩ B) directly instead of conditional probabilities. It names
    // "--nachkommastellen 2" before its facts while the helper's option comes last, so with two
    // decimals 1/6 shows as ≈ 0,17.
    ExpectWorkingAfterTheResults({
        {{"vierfeldertafel", "P(A)=0,01", "P(B|A)=0,95", "P(B|nicht A)=0,1"},
         "Satz von Bayes:\n"
         "P(A|B) = P(A) · P(B|A) / (P(A) · P(B|A) + P(Ā) · P(B|Ā))\n"
         "= 0,01 · 0,95 / (0,01 · 0,95 + 0,99 · 0,1)\n"
         "= 0,0095 / 0,1085\n"
         "= 19/217 ≈ 0,0876\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 0,01 · 0,1085 = 0,001085 ≈ 0,0011\n"
         "P(A ∩ B) = 0,0095 ≠ P(A) · P(B)\n"
         "A und B sind nicht stochastisch unabhängig.\n"
         "\n"
         "Natürliche Häufigkeiten:\n"
         "Von 10000 Personen sind 100 A; von diesen sind 95 B und 5 B̄.\n"
         "Von den 9900 Personen, die Ā sind, sind 990 B und 8910 B̄.\n"
         "Insgesamt sind 1085 Personen B, davon 95 A: P(A|B) = 95/1085 = 19/217 ≈ 0,0876.\n"},
        // The working is rounded to the decimals of the values.
        {{"vierfeldertafel", "--nachkommastellen", "2", "P(A)=1/2", "P(B)=1/3", "P(A und B)=1/6"},
         "Satz von Bayes:\n"
         "P(A|B) = P(A) · P(B|A) / (P(A) · P(B|A) + P(Ā) · P(B|Ā))\n"
         "= 0,5 · 1/3 / (0,5 · 1/3 + 0,5 · 1/3)\n"
         "= (1/6) / (1/3)\n"
         "= 0,5\n"
         "\n"
         "Stochastische Unabhängigkeit:\n"
         "P(A) · P(B) = 0,5 · 1/3 = 1/6 ≈ 0,17\n"
         "P(A ∩ B) = 1/6 = P(A) · P(B)\n"
         "A und B sind stochastisch unabhängig.\n"
         "\n"
         "Natürliche Häufigkeiten:\n"
         "Von 10000 Personen sind 5000 A; von diesen sind 1666,7 B und 3333,3 B̄.\n"
         "Von den 5000 Personen, die Ā sind, sind 1666,7 B und 3333,3 B̄.\n"
         "Insgesamt sind 3333,3 Personen B, davon 1666,7 A: P(A|B) = 1666,7/3333,3 = 0,5.\n"},
    });
}

// "zufallsgroesse" reads value:weight pairs and the working writes each sum term by term. In the
// first case E(X) = −5/6 + 4/6 = −1/6. In the second, "--haeufigkeiten" makes the weights counts,
// summing to n = 10, so x̄ = 19/10. The squared deviations give 0,81 · 3 + 0,01 · 5 + 1,21 · 2 =
// 4,9, so 4,9/10 = 0,49 and 4,9/9 ≈ 0,5444.
TEST(WorkingOption, RandomVariableWritesOutTheSumsOfMeanAndVariance) {
    ExpectWorkingAfterTheResults({
        {{"zufallsgroesse", "-1:5/6", "4:1/6"},
         "E(X) = (−1) · 5/6 + 4 · 1/6 = −1/6 ≈ −0,1667\n"
         "Var(X) = (−1 − (−1/6))² · 5/6 + (4 − (−1/6))² · 1/6 = 125/36 ≈ 3,4722\n"
         "σ = √Var(X) = √(125/36) ≈ 1,8634\n"},
        // Data: the squared deviations summed once, divided by n and by n − 1.
        {{"zufallsgroesse", "1:3", "2:5", "3:2", "--haeufigkeiten"},
         "x̄ = (1 · 3 + 2 · 5 + 3 · 2) / 10 = 19/10 = 1,9\n"
         "Summe der Abweichungsquadrate: (1 − 1,9)² · 3 + (2 − 1,9)² · 5 + (3 − 1,9)² · 2 = 49/10 = 4,9\n"
         "Varianz der Daten (÷ n) = 4,9 / 10 = 49/100 = 0,49\n"
         "Standardabweichung der Daten (÷ n) = √0,49 = 0,7\n"
         "Stichprobenvarianz s² (÷ (n − 1)) = 4,9 / 9 = 49/90 ≈ 0,5444\n"
         "Stichprobenstandardabweichung s = √(49/90) ≈ 0,7379\n"},
    });
}

} // namespace
} // namespace stochalon
