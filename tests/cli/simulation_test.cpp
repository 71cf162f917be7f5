// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's simulations: "simulation binomial" and "simulation test".

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// Output kept from this build for a few Startwerte: the same call prints it byte for byte on
// every machine, and a change of the generator or the sampler shows here.
TEST(SimulationCommand, PrintsTheRunOfItsStartwert) {
    const struct {
        std::vector<std::string> args;
        char separator;
        const char* out;
    } cases[] = {
        {{"simulation", "binomial", "4", "0,5", "--wiederholungen", "1000", "--startwert", "2026"},
         ',',
         "Startwert = 2026\nMittelwert = 1,986\nStandardabweichung = 0,991868942955671\n"
         "0:\t65\t0,065\t0,0625\n1:\t246\t0,246\t0,25\n2:\t385\t0,385\t0,375\n3:\t246\t0,246\t0,25\n"
         "4:\t58\t0,058\t0,0625\n"},
        // The largest n, by BTRD, and the options in one piece.
        {{"simulation", "binomial", "16000", "1/3", "--startwert=1", "--wiederholungen=3"},
         '.',
         "Startwert = 1\nMittelwert = 5303\nStandardabweichung = 30.408332191468\n"
         "5281:\t1\t0.333333333333333\t0.00456023110017822\n5282:\t1\t0.333333333333333\t0."
         "00462714096580938\n"
         "5346:\t1\t0.333333333333333\t0.00653727013623194\n"},
        {{"simulation", "test", "100", "0.5", "0.05", "beidseitig", "0.5", "--wiederholungen", "10000",
          "--startwert", "31"},
         '.',
         // Under H₀ the exact probability is the actual level, as hypothesentest prints it.
         "Startwert = 31\nAblehnungen = 315 von 10000\nrelative Häufigkeit = 0.0315\nexakt = "
         "0.0352002002177048\n"},
        {{"simulation", "test", "100", "0,5", "0,05", "rechts", "0,6", "--wiederholungen", "500",
          "--startwert", "18446744073709551615"},
         ',',
         "Startwert = 18446744073709551615\nAblehnungen = 323 von 500\nrelative Häufigkeit = 0,646\n"
         "exakt = 0,622532676122172\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = RunInProcess(c.args, c.separator);
        EXPECT_EQ(run.status, kExitOk) << ::testing::PrintToString(c.args) << run.err;
        EXPECT_EQ(run.out, c.out) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.err, "");
    }
}

// Without --startwert the command draws one and prints it first; given back, it repeats the
// run byte for byte.
TEST(SimulationCommand, AFreshStartwertRepeatsTheRun) {
    const std::vector<std::string> call{"simulation", "binomial", "30", "0.2", "--wiederholungen", "2000"};
    const Outcome fresh = RunInProcess(call);
    ASSERT_EQ(fresh.status, kExitOk);
    const std::string first = fresh.out.substr(0, fresh.out.find('\n'));
    ASSERT_TRUE(first.starts_with("Startwert = ")) << first;
    std::vector<std::string> again = call;
    again.push_back("--startwert");
    again.push_back(first.substr(12));
    EXPECT_EQ(RunInProcess(again).out, fresh.out);
}

// Each line of a k: the count, the relative frequency and the exact P(X = k), tab separated;
// the counts add up to the repetitions, and only the k that occurred have a line.
TEST(SimulationCommand, EachOccurredKHasItsCountShareAndProbability) {
    const Outcome run =
        RunInProcess({"simulation", "binomial", "10", "0.5", "--wiederholungen", "400", "--startwert", "5"});
    std::istringstream lines(run.out);
    std::string line;
    for (int header = 0; header < 3; ++header)
        std::getline(lines, line); // Startwert, Mittelwert, Standardabweichung
    std::uint64_t total = 0;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string k, count, share, exact;
        ASSERT_TRUE(std::getline(fields, k, '\t') && std::getline(fields, count, '\t') &&
                    std::getline(fields, share, '\t') && std::getline(fields, exact))
            << line;
        EXPECT_TRUE(k.ends_with(':')) << line;
        EXPECT_GT(std::stoull(count), 0u);
        EXPECT_DOUBLE_EQ(std::stod(share), std::stod(count) / 400);
        total += std::stoull(count);
    }
    EXPECT_EQ(total, 400u);
}

TEST(SimulationCommand, BadCallsAreNamedInGerman) {
    ExpectFailures({
        {{"simulation", "binomial", "10", "0.5"}, kExitUsage, "Die Option --wiederholungen fehlt."},
        {{"simulation", "binomial", "10"}, kExitUsage, "Das Argument P fehlt."},
        {{"simulation", "test", "10", "0.5", "0.05"}, kExitUsage, "Die Argumente SEITE und P fehlen."},
        {{"simulation", "wuerfel", "6"}, kExitUsage, "Der Versuch „wuerfel“ ist unbekannt"},
        {{"simulation", "binomial", "16001", "0.5", "--wiederholungen", "10"},
         kExitBadInput,
         "Das Argument N („16001“) liegt außerhalb des erlaubten Bereichs 1 ≤ N ≤ 16000.\n"},
        {{"simulation", "binomial", "10", "1.5", "--wiederholungen", "10"},
         kExitBadInput,
         "P darf höchstens 1 sein.\n"},
        {{"simulation", "binomial", "10", "0.5", "--wiederholungen", "10000001"},
         kExitBadInput,
         "Das Argument M („10000001“) liegt außerhalb des erlaubten Bereichs 1 ≤ M ≤ 10000000.\n"},
        {{"simulation", "binomial", "10", "0.5", "--wiederholungen", "10", "--startwert", "-3"},
         kExitBadInput,
         "Der Startwert ist keine ganze Zahl.\n"},
        {{"simulation", "test", "10", "0.5", "0.05", "oben", "0.5", "--wiederholungen", "10"},
         kExitBadInput,
         "Das Argument SEITE („oben“) muss links, rechts oder beidseitig sein.\n"},
    });
}

// A wrong call shows the usage of its own form.
TEST(SimulationCommand, AWrongCallShowsItsFormsUsage) {
    const Outcome test = RunInProcess({"simulation", "test", "10"});
    EXPECT_NE(test.err.find("Aufruf: stochalon simulation test N P0 ALPHA SEITE P"), std::string::npos)
        << test.err;
    const Outcome binomial = RunInProcess({"simulation", "binomial"});
    EXPECT_NE(binomial.err.find("Aufruf: stochalon simulation binomial N P"), std::string::npos)
        << binomial.err;
}

} // namespace
} // namespace stochalon
