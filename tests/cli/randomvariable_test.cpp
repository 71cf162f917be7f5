// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's "zufallsgroesse": the lines of a random variable and of observed data,
// exact where the fraction is short, and the refusals of a table that is none.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

Outcome Command(std::vector<std::string> pairs, char separator = ',') {
    pairs.insert(pairs.begin(), "zufallsgroesse");
    return RunInProcess(pairs, separator);
}

TEST(RandomVariableCommand, PrintsADieExactly) {
    const Outcome run = Command({"1:1/6", "2:1/6", "3:1/6", "4:1/6", "5:1/6", "6:1/6"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "E(X) = 3,5 (7/2)\n"
                       "Var(X) = 2,91666666666667 (35/12)\n"
                       "σ = 1,70782512765993\n");
}

// Decimals with either separator, negative values and the user's own separator in the output;
// no fraction beside a whole number or one with a denominator beyond 10000.
TEST(RandomVariableCommand, ReadsDecimalsAndNegativeGains) {
    const Outcome game = Command({"-1:0,5", "0:0.3", "3:1/5"}, '.');
    EXPECT_EQ(game.status, kExitOk) << game.err;
    EXPECT_EQ(game.out, "E(X) = 0.1 (1/10)\n"
                        "Var(X) = 2.29 (229/100)\n"
                        "σ = 1.51327459504216\n");
    const Outcome whole = Command({"0:1/2", "4:1/2"});
    EXPECT_EQ(whole.out, "E(X) = 2\nVar(X) = 4\nσ = 2\n");
    const Outcome rare = Command({"0:10000/10001", "1:1/10001"});
    EXPECT_TRUE(rare.out.starts_with("E(X) = 9,99900009999E-5\n")) << rare.out;
    EXPECT_EQ(rare.out.find(" ("), std::string::npos) << rare.out;
}

TEST(RandomVariableCommand, DescribesDataByTheirCounts) {
    const Outcome run = Command({"1:3", "2:5", "3:2", "--haeufigkeiten"});
    EXPECT_EQ(run.status, kExitOk) << run.err;
    EXPECT_EQ(run.out, "Mittelwert = 1,9 (19/10)\n"
                       "Varianz = 0,49 (49/100)\n"
                       "Standardabweichung = 0,7\n"
                       "Stichprobenstandardabweichung = 0,737864787372622\n");

    // One observation has no sample standard deviation: the rest is printed, the status says so.
    const Outcome single = Command({"--haeufigkeiten", "4:1"});
    EXPECT_EQ(single.status, kExitBadInput);
    EXPECT_EQ(single.out, "Mittelwert = 4\nVarianz = 0\nStandardabweichung = 0\n");
    EXPECT_EQ(single.err, "Die Stichprobenstandardabweichung braucht mindestens zwei Beobachtungen.\n");
}

TEST(RandomVariableCommand, RefusesWhatIsNoRandomVariable) {
    ExpectFailures({
        {{"zufallsgroesse", "1:1/2", "2:1/3"},
         kExitBadInput,
         "Die Wahrscheinlichkeiten ergeben zusammen 5/6, nicht 1.\n"},
        {{"zufallsgroesse", "1:0.5", "1:0.5"},
         kExitBadInput,
         "Der Wert x = 1 steht im Argument 1 und noch einmal im Argument 2.\n"},
        {{"zufallsgroesse", "1:1.5", "2:-0.5"},
         kExitBadInput,
         "P(X = x) im Argument 2 darf nicht negativ sein.\n"},
        {{"zufallsgroesse", "--haeufigkeiten", "1:2.5"},
         kExitBadInput,
         "Häufigkeit im Argument 1 muss eine ganze Zahl sein.\n"},
        {{"zufallsgroesse", "x:1"}, kExitBadInput, "x im Argument 1 ist keine Zahl.\n"},
        {{"zufallsgroesse", "1=1"}, kExitUsage, "Das Argument „1=1“ ist kein Paar WERT:WAHRSCHEINLICHKEIT"},
        {{"zufallsgroesse"}, kExitUsage, ""},
        {{"zufallsgroesse", "1:1", "--daten"}, kExitUsage, ""},
    });
}

} // namespace
} // namespace stochalon
