// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The working of a random variable: the sums of E(X) and Var(X) term by term with exact
// values, σ as the root of Var(X), observed data divided by n and by n − 1, the decimals
// rounded to the style's places or in full, and a long sum shortened.

#include "core/randomvariableworking.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace stochalon {
namespace {

std::vector<std::string> Lines(const std::vector<ValueRow>& rows, Weights weights,
                               const WorkingStyle& style) {
    const RandomVariableTable table = ReadRandomVariable(rows, weights, "in Zeile", style.separator);
    EXPECT_TRUE(table.problems.empty()) << table.problems.front();
    const WorkingSteps working = RandomVariableWorking(table, weights, Summarize(table, weights), style);
    std::vector<std::string> lines;
    for (const WorkingStep& step : working.steps)
        lines.push_back(std::get<WorkingLine>(step).text);
    return lines;
}

const std::vector<ValueRow> kDie{{"1", "1/6"}, {"2", "1/6"}, {"3", "1/6"},
                                 {"4", "1/6"}, {"5", "1/6"}, {"6", "1/6"}};
const std::vector<ValueRow> kLosingGame{{"-1", "5/6"}, {"4", "1/6"}};
// A class's data: 3 times 1, 5 times 2, 2 times 3.
const std::vector<ValueRow> kClassData{{"1", "3"}, {"2", "5"}, {"3", "2"}};

constexpr WorkingStyle kRounded{4, ',', false};
constexpr WorkingStyle kFull{4, '.', true};

TEST(RandomVariableWorking, WritesTheSumsExactlyAndTheirDecimalsAsTheStyleAsks) {
    const struct {
        const char* what;
        std::vector<ValueRow> rows;
        Weights weights;
        WorkingStyle style;
        std::vector<std::string> lines;
    } cases[] = {
        {"die, rounded",
         kDie,
         Weights::Probabilities,
         kRounded,
         {"E(X) = 1 · 1/6 + 2 · 1/6 + 3 · 1/6 + 4 · 1/6 + 5 · 1/6 + 6 · 1/6 = 7/2 = 3,5",
          "Var(X) = (1 − 3,5)² · 1/6 + (2 − 3,5)² · 1/6 + (3 − 3,5)² · 1/6 + (4 − 3,5)² · 1/6 + "
          "(5 − 3,5)² · 1/6 + (6 − 3,5)² · 1/6 = 35/12 ≈ 2,9167",
          "σ = √Var(X) = √(35/12) ≈ 1,7078"}},
        {"die, in full",
         kDie,
         Weights::Probabilities,
         kFull,
         {"E(X) = 1 · 1/6 + 2 · 1/6 + 3 · 1/6 + 4 · 1/6 + 5 · 1/6 + 6 · 1/6 = 7/2 = 3.5",
          "Var(X) = (1 − 3.5)² · 1/6 + (2 − 3.5)² · 1/6 + (3 − 3.5)² · 1/6 + (4 − 3.5)² · 1/6 + "
          "(5 − 3.5)² · 1/6 + (6 − 3.5)² · 1/6 = 35/12 ≈ 2.91666666666667",
          "σ = √Var(X) = √(35/12) ≈ 1.70782512765993"}},
        // Negative values and a negative mean in brackets where they are factors.
        {"losing game, rounded",
         kLosingGame,
         Weights::Probabilities,
         kRounded,
         {"E(X) = (−1) · 5/6 + 4 · 1/6 = −1/6 ≈ −0,1667",
          "Var(X) = (−1 − (−1/6))² · 5/6 + (4 − (−1/6))² · 1/6 = 125/36 ≈ 3,4722",
          "σ = √Var(X) = √(125/36) ≈ 1,8634"}},
        {"losing game, in full",
         kLosingGame,
         Weights::Probabilities,
         kFull,
         {"E(X) = (−1) · 5/6 + 4 · 1/6 = −1/6 ≈ −0.166666666666667",
          "Var(X) = (−1 − (−1/6))² · 5/6 + (4 − (−1/6))² · 1/6 = 125/36 ≈ 3.47222222222222",
          "σ = √Var(X) = √(125/36) ≈ 1.86338998124982"}},
        // Typed decimals stay decimals; a root that is a short decimal is written with "=".
        {"game of decimals",
         {{"-2", "0,5"}, {"0", "0.3"}, {"3", "1/5"}},
         Weights::Probabilities,
         kRounded,
         {"E(X) = (−2) · 0,5 + 0 · 0,3 + 3 · 0,2 = −2/5 = −0,4",
          "Var(X) = (−2 − (−0,4))² · 0,5 + (0 − (−0,4))² · 0,3 + (3 − (−0,4))² · 0,2 = 91/25 = 3,64",
          "σ = √Var(X) = √3,64 ≈ 1,9079"}},
        {"whole root",
         {{"0", "1/2"}, {"4", "1/2"}},
         Weights::Probabilities,
         kFull,
         {"E(X) = 0 · 0.5 + 4 · 0.5 = 2", "Var(X) = (0 − 2)² · 0.5 + (4 − 2)² · 0.5 = 4",
          "σ = √Var(X) = √4 = 2"}},
        {"class data",
         kClassData,
         Weights::Counts,
         kRounded,
         {"x̄ = (1 · 3 + 2 · 5 + 3 · 2) / 10 = 19/10 = 1,9",
          "Summe der Abweichungsquadrate: (1 − 1,9)² · 3 + (2 − 1,9)² · 5 + (3 − 1,9)² · 2 = 49/10 = 4,9",
          "Varianz der Daten (÷ n) = 4,9 / 10 = 49/100 = 0,49",
          "Standardabweichung der Daten (÷ n) = √0,49 = 0,7",
          "Stichprobenvarianz s² (÷ (n − 1)) = 4,9 / 9 = 49/90 ≈ 0,5444",
          "Stichprobenstandardabweichung s = √(49/90) ≈ 0,7379"}},
        // One decimal place: an exact 0,49 is rounded too, and says so.
        {"class data to one place",
         kClassData,
         Weights::Counts,
         {1, ',', false},
         {"x̄ = (1 · 3 + 2 · 5 + 3 · 2) / 10 = 19/10 = 1,9",
          "Summe der Abweichungsquadrate: (1 − 1,9)² · 3 + (2 − 1,9)² · 5 + (3 − 1,9)² · 2 = 49/10 = 4,9",
          "Varianz der Daten (÷ n) = 4,9 / 10 = 49/100 ≈ 0,5",
          "Standardabweichung der Daten (÷ n) = √0,49 = 0,7",
          "Stichprobenvarianz s² (÷ (n − 1)) = 4,9 / 9 = 49/90 ≈ 0,5",
          "Stichprobenstandardabweichung s = √(49/90) ≈ 0,7"}},
        // A sum of squares that is no short decimal is bracketed where it is divided.
        {"data with a fractional mean",
         {{"0", "2"}, {"1", "1"}},
         Weights::Counts,
         kRounded,
         {"x̄ = (0 · 2 + 1 · 1) / 3 = 1/3 ≈ 0,3333",
          "Summe der Abweichungsquadrate: (0 − 1/3)² · 2 + (1 − 1/3)² · 1 = 2/3 ≈ 0,6667",
          "Varianz der Daten (÷ n) = (2/3) / 3 = 2/9 ≈ 0,2222",
          "Standardabweichung der Daten (÷ n) = √(2/9) ≈ 0,4714",
          "Stichprobenvarianz s² (÷ (n − 1)) = (2/3) / 2 = 1/3 ≈ 0,3333",
          "Stichprobenstandardabweichung s = √(1/3) ≈ 0,5774"}},
        // A single observation has no sample variance: its lines are left out.
        {"one observation",
         {{"4", "1"}},
         Weights::Counts,
         kRounded,
         {"x̄ = (4 · 1) / 1 = 4", "Summe der Abweichungsquadrate: (4 − 4)² · 1 = 0",
          "Varianz der Daten (÷ n) = 0 / 1 = 0", "Standardabweichung der Daten (÷ n) = √0 = 0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(c.rows, c.weights, c.style), c.lines) << c.what;
}

// Up to kMostWrittenTerms terms a sum is written in full; beyond, its first four and last two
// terms around the count of those left out.
TEST(RandomVariableWorking, ShortensALongSum) {
    const auto uniform = [](int count) {
        std::vector<ValueRow> rows;
        for (int x = 1; x <= count; ++x)
            rows.push_back({std::to_string(x), "1/" + std::to_string(count)});
        return rows;
    };
    EXPECT_EQ(
        Lines(uniform(static_cast<int>(kMostWrittenTerms)), Weights::Probabilities, kRounded).front(),
        "E(X) = 1 · 0,1 + 2 · 0,1 + 3 · 0,1 + 4 · 0,1 + 5 · 0,1 + 6 · 0,1 + 7 · 0,1 + 8 · 0,1 + 9 · 0,1 + "
        "10 · 0,1 = 11/2 = 5,5");
    const std::vector<std::string> lines = Lines(uniform(12), Weights::Probabilities, kRounded);
    EXPECT_EQ(lines[0],
              "E(X) = 1 · 1/12 + 2 · 1/12 + 3 · 1/12 + 4 · 1/12 + … (6 weitere Summanden) + 11 · 1/12 + "
              "12 · 1/12 = 13/2 = 6,5");
    EXPECT_EQ(lines[1],
              "Var(X) = (1 − 6,5)² · 1/12 + (2 − 6,5)² · 1/12 + (3 − 6,5)² · 1/12 + (4 − 6,5)² · 1/12 + "
              "… (6 weitere Summanden) + (11 − 6,5)² · 1/12 + (12 − 6,5)² · 1/12 = 143/12 ≈ 11,9167");
}

} // namespace
} // namespace stochalon
