// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's "vierfeldertafel": its spellings of the givens, its lines, and the
// German line for too few and for contradictory givens.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// Puts the command name before the givens and always runs with ',' as the separator. The vector is
// taken by value, so the insert leaves the caller's list unchanged.
Outcome Command(std::vector<std::string> givens) {
    givens.insert(givens.begin(), "vierfeldertafel");
    return RunInProcess(givens, ',');
}

// The three givens fix the table: P(A ∩ B) = 0.01·0.95 = 0.0095, P(Ā ∩ B) = 0.99·0.1 = 0.099, P(B)
// = 0.1085, and P(A|B) = 0.0095/0.1085 = 19/217 ≈ 0.0876. The whole output is compared, so the
// line order and the rounding to four places (1/1783 as 0,0006) are fixed too.
TEST(FourfoldTableCommand, PrintsTheWholeTableOfTheMedicalTest) {
    const Outcome run = Command({"P(A)=0,01", "P(B|A)=0,95", "P(B|nicht A)=0,1"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "P(A ∩ B) = 0,0095 (19/2000)\n"
                       "P(A ∩ B̄) = 0,0005 (1/2000)\n"
                       "P(Ā ∩ B) = 0,099 (99/1000)\n"
                       "P(Ā ∩ B̄) = 0,891 (891/1000)\n"
                       "P(A) = 0,01 (1/100)\n"
                       "P(Ā) = 0,99 (99/100)\n"
                       "P(B) = 0,1085 (217/2000)\n"
                       "P(B̄) = 0,8915 (1783/2000)\n"
                       "P(B|A) = 0,95 (19/20)\n"
                       "P(B|Ā) = 0,1 (1/10)\n"
                       "P(A|B) = 0,0876 (19/217)\n"
                       "P(A|B̄) = 0,0006 (1/1783)\n"
                       "A und B sind nicht stochastisch unabhängig.\n");
}

// Every spelling of a given names the same value as the plain one.
TEST(FourfoldTableCommand, ReadsEverySpellingOfTheGivens) {
    // Complements pair up across the two lists: P(B̄|A) = 0.5 matches P(B|A) = 0.5, and P(Ā|B) =
    // 0.75 matches P(A|B) = 0.25. "0.3" with a '.' is read although the run's separator is ','.
    const struct {
        std::vector<std::string> spelled;
        std::vector<std::string> plain;
    } cases[] = {
        {{"P(A)=0.3", "P(B|Ā)=1/4", "P(B̄|A)=0,5"}, {"P(A)=0,3", "P(B|nicht A)=0,25", "P(B|A)=0,5"}},
        // The bar as a combining character, and blanks around "=".
        {{"P(A\u0304) = 0,7", "P(A und B) = 0,1", "P(B)=0,4"},
         {"P(nicht A)=0,7", "P(A ∩ B)=0,1", "P(B)=0,4"}},
        {{"P(B ∩ A)=0,1", "P(nicht B und nicht A)=0,2", "P(Ā|B)=0,75"},
         {"P(A und B)=0,1", "P(Ā ∩ B̄)=0,2", "P(A|B)=0,25"}},
        {{"P(nicht B)=0,6", "P(A|nicht B)=0,5", "P(B und A)=1/10"},
         {"P(B̄)=0,6", "P(A|B̄)=0,5", "P(A ∩ B)=0,1"}},
    };
    for (const auto& c : cases) {
        const Outcome spelled = Command(c.spelled);
        const Outcome plain = Command(c.plain);
        EXPECT_EQ(spelled.status, kExitOk) << spelled.err;
        EXPECT_EQ(spelled.out, plain.out);
        // Two runs that both failed would have equal empty outputs; this keeps such a pair from
        // passing.
        EXPECT_NE(plain.out, "");
    }
}

// Since 1/2 · 1/3 = 1/6 = P(A ∩ B), the verdict is independence. With two decimals 1/6 prints as
// 0.17 while the fraction stays exact. This run passes '.' instead of the ',' that Command uses.
TEST(FourfoldTableCommand, SaysIndependenceAndTakesTheDecimals) {
    const Outcome run = RunInProcess(
        {"vierfeldertafel", "--nachkommastellen", "2", "P(A)=1/2", "P(B)=1/3", "P(A und B)=1/6"}, '.');
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.starts_with("P(A ∩ B) = 0.17 (1/6)\n")) << run.out;
    EXPECT_TRUE(run.out.ends_with("P(A|B̄) = 0.5 (1/2)\nA und B sind stochastisch unabhängig.\n")) << run.out;
    // A conditional probability whose condition cannot happen is not defined.
    EXPECT_TRUE(Command({"P(A)=0", "P(B)=0,5", "P(A ∩ B)=0"}).out.find("P(B|A) = nicht definiert\n") !=
                std::string::npos);
}

// Too few givens get a message naming one that would complete them. Contradictions quote the
// clashing values: 0.6 + 0.6 exceeds 1, and 0.3 − 0.5 gives a cell of −0.2. A given that cannot be
// read at all is a usage error, while a readable one with a bad value is bad input. 15 is the
// largest accepted --nachkommastellen.
TEST(FourfoldTableCommand, NamesWhatIsMissingOrContradictsOrWrong) {
    ExpectFailures({
        {{"vierfeldertafel", "P(A)=0,01", "P(B|A)=0,95"},
         kExitBadInput,
         "Es fehlt noch eine Angabe, etwa P(B|Ā).\n"},
        {{"vierfeldertafel", "P(A)=0.6", "P(nicht A)=0.6"},
         kExitBadInput,
         "P(Ā) = 0.6 passt nicht zu P(A) = 0.6.\n"},
        {{"vierfeldertafel", "P(A und B)=0.5", "P(A)=0.3", "P(B)=0.5"},
         kExitBadInput,
         "P(A ∩ B) = 0.5 und P(A) = 0.3 ergeben P(A ∩ B̄) = -0.2 < 0.\n"},
        {{"vierfeldertafel", "P(A)=1,5"}, kExitBadInput, "P(A) muss zwischen 0 und 1 liegen.\n"},
        {{"vierfeldertafel", "P(A)=x"}, kExitBadInput, "P(A) ist keine Zahl.\n"},
        {{"vierfeldertafel", "P(A)=1/0"}, kExitBadInput, "Der Nenner von P(A) darf nicht 0 sein.\n"},
        {{"vierfeldertafel"}, kExitUsage, "Das Argument ANGABE… fehlt.\n"},
        {{"vierfeldertafel", "P(C)=0,1"}, kExitUsage, "Die Angabe „P(C)=0,1“ ist unbekannt"},
        {{"vierfeldertafel", "P(A|A)=0,1"}, kExitUsage, "Die Angabe „P(A|A)=0,1“ ist unbekannt"},
        {{"vierfeldertafel", "P(A)"}, kExitUsage, "Die Angabe „P(A)“ ist unbekannt"},
        {{"vierfeldertafel", "--runden", "P(A)=0,1"}, kExitUsage, "Unbekannte Option"},
        {{"vierfeldertafel", "--nachkommastellen", "16", "P(A)=0,1"},
         kExitBadInput,
         "Die Anzahl der Nachkommastellen muss zwischen 0 und 15 liegen.\n"},
    });
}

} // namespace
} // namespace stochalon
