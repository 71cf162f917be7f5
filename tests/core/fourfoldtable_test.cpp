// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The four-field table: completing it from any givens, naming what is missing and what
// contradicts, and the trees.

#include "core/fourfoldtable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// These are default-constructed event names. The expected messages show that they write as A and
// B, as in P(A) and P(B|A).
const EventNames kAB;

// Shorthand that solves with the comma as decimal separator. The contradiction messages below
// therefore read 0,6 and 0,2.
FourfoldSolution Solve(const std::vector<Given>& givens, const EventNames& names = kAB) {
    return SolveFourfold(givens, names, ',');
}

// The whole table of the medical test: P(A) = 0,01, P(B|A) = 0,95, P(B|Ā) = 0,1.
FourfoldSolution MedicalTest() {
    // Traced through: P(A ∩ B) = 1/100 · 95/100 = 19/2000 and P(Ā ∩ B) = 99/100 · 1/10 = 99/1000.
    // P(B) is their sum, 217/2000, so P(A|B) = 19/217.
    return Solve({{Quantity::A, Rational(1, 100)},
                  {Quantity::BGivenA, Rational(95, 100)},
                  {Quantity::BGivenNotA, Rational(1, 10)}});
}

TEST(FourfoldTable, CompletesTheMedicalTestExactly) {
    const FourfoldSolution s = MedicalTest();
    ASSERT_FALSE(s.contradiction);
    ASSERT_TRUE(s.complete);
    EXPECT_EQ(*s[Quantity::AAndB], Rational(19, 2000));
    EXPECT_EQ(*s[Quantity::NotAAndB], Rational(99, 1000));
    EXPECT_EQ(*s[Quantity::B], Rational(217, 2000));
    EXPECT_EQ(*s[Quantity::AGivenB], Rational(19, 217));
    EXPECT_EQ(*s[Quantity::AGivenNotB], Rational(1, 1783));
    // ValueText rounds to the given number of decimals. 19/217 shows as 0,0876 followed by its
    // fraction, 1 is written alone, and 1/10007 rounds to 0,0001 with no fraction added.
    EXPECT_EQ(ValueText(*s[Quantity::AGivenB], 4, ','), "0,0876 (19/217)");
    EXPECT_EQ(ValueText(*s[Quantity::A], 4, '.'), "0.01 (1/100)");
    EXPECT_EQ(ValueText(Rational(1), 4, ','), "1");
    EXPECT_EQ(ValueText(Rational(1, 10007), 4, ','), "0,0001");
}

// Gives each choice of three values, and of the values the solver then asks for, from a
// complete table; every choice must end in that very table.
void ExpectEveryTripleCompletes(const FourfoldSolution& truth) {
    // Counts the triples the solver completes without asking for more.
    int completedAtOnce = 0;
    // Because i < j < k, each unordered choice of three distinct quantities is tried once.
    for (std::size_t i = 0; i < kQuantityCount; ++i)
        for (std::size_t j = i + 1; j < kQuantityCount; ++j)
            for (std::size_t k = j + 1; k < kQuantityCount; ++k) {
                std::vector<Given> givens;
                for (const std::size_t q : {i, j, k})
                    givens.push_back({kAllQuantities[q], *truth.values[q]});
                // Names the triple, so that a failure says which givens led to it.
                const std::string which = QuantityName(kAllQuantities[i], kAB) + ", " +
                                          QuantityName(kAllQuantities[j], kAB) + ", " +
                                          QuantityName(kAllQuantities[k], kAB);
                FourfoldSolution s = Solve(givens);
                // Givens taken from one consistent table must never contradict each other. The
                // message is streamed only when the assertion fails, so the dereference happens
                // only when a contradiction is set.
                ASSERT_FALSE(s.contradiction) << which << ": " << s.contradiction->message;
                completedAtOnce += s.complete ? 1 : 0;
                // Some triples fix too little, for instance P(A) together with P(Ā). The solver
                // must then name what is missing, and adding exactly those values from the truth
                // must complete the table.
                if (!s.complete) {
                    ASSERT_FALSE(s.missing.empty()) << which;
                    for (const Quantity q : s.missing)
                        givens.push_back({q, *truth[q]});
                    s = Solve(givens);
                }
                ASSERT_TRUE(s.complete) << which;
                // Each of the kQuantityCount values must equal the truth exactly, compared
                // optional to optional.
                for (std::size_t q = 0; q < kQuantityCount; ++q)
                    EXPECT_EQ(s.values[q], truth.values[q])
                        << which << " → " << QuantityName(kAllQuantities[q], kAB);
            }
    // More than 100 triples must complete at once. A solver that always asked for more would fail
    // here.
    EXPECT_GT(completedAtOnce, 100);
}

// In the second table P(A ∩ B) = 3/20 = 3/10 · 1/2, so A and B are independent there, unlike in
// the medical test.
TEST(FourfoldTable, AnyThreeIndependentGivensDetermineTheTable) {
    ExpectEveryTripleCompletes(MedicalTest());
    ExpectEveryTripleCompletes(Solve(
        {{Quantity::A, Rational(3, 10)}, {Quantity::B, Rational(1, 2)}, {Quantity::AAndB, Rational(3, 20)}}));
}

TEST(FourfoldTable, NamesWhatIsMissingAndKeepsWhatIsDetermined) {
    // Each case lacks givens. The message states how many are still needed and suggests which
    // ones.
    const struct {
        std::vector<Given> givens;
        const char* message;
    } cases[] = {
        {{}, "Es fehlen noch 3 Angaben, etwa P(A), P(B|A) und P(B|Ā)."},
        {{{Quantity::A, Rational(1, 100)}, {Quantity::BGivenA, Rational(95, 100)}},
         "Es fehlt noch eine Angabe, etwa P(B|Ā)."},
        // Equal conditionals fix no more than one equation between them.
        {{{Quantity::BGivenA, Rational(1, 2)}, {Quantity::BGivenNotA, Rational(1, 2)}},
         "Es fehlt noch eine Angabe, etwa P(A)."},
        {{{Quantity::A, Rational(3, 10)}, {Quantity::NotA, Rational(7, 10)}},
         "Es fehlen noch 2 Angaben, etwa P(B|A) und P(B|Ā)."},
    };
    for (const auto& c : cases) {
        const FourfoldSolution s = Solve(c.givens);
        ASSERT_FALSE(s.contradiction);
        EXPECT_FALSE(s.complete);
        EXPECT_EQ(MissingMessage(s.missing, kAB), c.message);
    }
    // Only what follows from the givens is filled in. P(Ā) = 7/10, P(A ∩ B̄) = 3/10 − 1/10 = 1/5
    // and P(B|A) = (1/10)/(3/10) = 1/3.
    const FourfoldSolution partial =
        Solve({{Quantity::A, Rational(3, 10)}, {Quantity::AAndB, Rational(1, 10)}});
    EXPECT_EQ(*partial[Quantity::NotA], Rational(7, 10));
    EXPECT_EQ(*partial[Quantity::AAndNotB], Rational(1, 5));
    EXPECT_EQ(*partial[Quantity::BGivenA], Rational(1, 3));
    // A value that is not determined reads as an empty optional.
    EXPECT_FALSE(partial[Quantity::B]);
    EXPECT_FALSE(partial[Quantity::AGivenB]);
}

// at is the index of the first given that makes the table inconsistent. For example, P(A) = 3/5
// and P(Ā) = 3/5 add up to 6/5, so the second given is blamed. Likewise cells of 1/2, 3/10 and 2/5
// leave −1/5 for the fourth.
TEST(FourfoldTable, NamesTheContradictionAtTheGivenThatMakesIt) {
    const struct {
        std::vector<Given> givens;
        std::size_t at;
        const char* message;
    } cases[] = {
        {{{Quantity::A, Rational(6, 5)}}, 0, "P(A) muss zwischen 0 und 1 liegen."},
        {{{Quantity::B, Rational(1, 2)}, {Quantity::BGivenA, Rational(-1, 10)}},
         1,
         "P(B|A) muss zwischen 0 und 1 liegen."},
        {{{Quantity::A, Rational(3, 5)}, {Quantity::NotA, Rational(3, 5)}},
         1,
         "P(Ā) = 0,6 passt nicht zu P(A) = 0,6."},
        {{{Quantity::AAndB, Rational(1, 5)},
          {Quantity::AAndNotB, Rational(1, 10)},
          {Quantity::B, Rational(1, 2)},
          {Quantity::A, Rational(2, 5)}},
         3,
         "P(A) = 0,4 passt nicht zu P(A ∩ B) = 0,2 und P(A ∩ B̄) = 0,1."},
        {{{Quantity::AAndB, Rational(1, 2)}, {Quantity::A, Rational(3, 10)}},
         1,
         "P(A ∩ B) = 0,5 und P(A) = 0,3 ergeben P(A ∩ B̄) = -0,2 < 0."},
        // The cells add up to more than 1.
        {{{Quantity::AAndB, Rational(1, 2)},
          {Quantity::AAndNotB, Rational(3, 10)},
          {Quantity::NotAAndB, Rational(2, 5)}},
         2,
         "P(A ∩ B) = 0,5, P(A ∩ B̄) = 0,3 und P(Ā ∩ B) = 0,4 ergeben P(Ā ∩ B̄) = -0,2 < 0."},
        {{{Quantity::A, Rational(0)}, {Quantity::BGivenA, Rational(1, 2)}},
         1,
         "P(B|A) ist nicht definiert, denn P(A) = 0."},
        {{{Quantity::BGivenA, Rational(1, 3)}, {Quantity::AAndB, Rational(1, 2)}},
         1,
         "P(B|A) = 1/3 und P(A ∩ B) = 0,5 ergeben P(A) = 1,5 > 1."},
    };
    for (const auto& c : cases) {
        const FourfoldSolution s = Solve(c.givens);
        ASSERT_TRUE(s.contradiction) << c.message;
        EXPECT_EQ(s.contradiction->given, c.at) << c.message;
        EXPECT_EQ(s.contradiction->message, c.message);
        // After a contradiction no value is reported, not even a given value such as P(A).
        EXPECT_FALSE(s[Quantity::A]) << c.message;
    }
}

// A single-letter name gets a combining bar. A longer name is negated with "nicht".
TEST(FourfoldTable, ComplementsAreBarredOrSaidInWords) {
    EXPECT_EQ(ComplementName("A"), "Ā");
    EXPECT_EQ(ComplementName("B"), "B̄");
    EXPECT_EQ(ComplementName("krank"), "nicht krank");
    EXPECT_EQ(QuantityName(Quantity::AGivenNotB, {"krank", "positiv"}), "P(krank|nicht positiv)");
}

// The forward tree branches on A first. first[1] is P(Ā) = 99/100, second[1] is 1 − 95/100 = 1/20,
// and paths[3] is 99/100 · 9/10 = 891/1000.
TEST(FourfoldTable, TreesFollowTheTable) {
    const TreeValues forward = ForwardTree(MedicalTest());
    EXPECT_EQ(*forward.first[1], Rational(99, 100));
    EXPECT_EQ(*forward.second[1], Rational(1, 20));
    EXPECT_EQ(*forward.paths[3], Rational(891, 1000));
    // The reversed tree branches on B first. first[0] is P(B) = 217/2000, second[1] is
    // (99/1000)/(217/2000) = 198/217, and paths[1] is 99/1000.
    const TreeValues reversed = ReversedTree(MedicalTest());
    EXPECT_EQ(*reversed.first[0], Rational(217, 2000));
    EXPECT_EQ(*reversed.second[1], Rational(198, 217));
    EXPECT_EQ(*reversed.paths[1], Rational(99, 1000));
    // With only P(A) = 1/4 known, the first level is complete (P(Ā) = 3/4), but branches and paths
    // that need B stay empty.
    const TreeValues open = ForwardTree(Solve({{Quantity::A, Rational(1, 4)}}));
    EXPECT_EQ(*open.first[1], Rational(3, 4));
    EXPECT_FALSE(open.second[0]);
    EXPECT_FALSE(open.paths[0]);
}

} // namespace
} // namespace stochalon
