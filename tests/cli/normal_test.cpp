// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// `stochalon normal X MU SIGMA [--stuetzstellen N]`: the dialog's values and messages
// without a window.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

Outcome Normal(std::vector<std::string> arguments, char separator = '.') {
    arguments.insert(arguments.begin(), "normal");
    return RunInProcess(arguments, separator);
}

TEST(NormalCommand, PrintsPhiAsTheDialogWritesIt) {
    const struct {
        std::vector<std::string> arguments;
        char separator;
        const char* out;
    } cases[] = {
        {{"0", "0", "1"}, '.', "Φ(x) = 0.5\n"},
        {{"1", "0", "1", "--stuetzstellen", "10000"}, '.', "Φ(x) = 0.841344746068543\n"},
        {{"1", "0", "1", "--stuetzstellen=10000"}, ',', "Φ(x) = 0,841344746068543\n"},
        {{"1,96", "0", "1"}, '.', "Φ(x) = 0.975002104846423\n"},
        {{"0.5", "0", "1", "--stuetzstellen", "10"}, '.', "Φ(x) = 0.691462731144969\n"},
        {{"-1000", "0", "1"}, '.', "Φ(x) = 0\n"},
        {{"0", "0", "-1"}, '.', "Φ(x) = 0.5\n"},
        {{"-300", "-300", "1"}, '.', "Φ(x) = 0.5\n"},
        {{".", "0", "1"}, '.', "Φ(x) = 0.5\n"},
        {{"--stuetzstellen", "100", "4", "3", "2"}, '.', "Φ(x) = 0.691462461275694\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Normal(c.arguments, c.separator);
        const std::string call = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, kExitOk) << call << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << call;
        EXPECT_EQ(run.err, "") << call;
    }
}

TEST(NormalCommand, BadInputAndFaults) {
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char* err;
    } cases[] = {
        {{"", "0", "1"}, kExitBadInput, "keine Berechnung möglich\n"},
        {{"0", "-", "1"}, kExitBadInput, "keine Berechnung möglich\n"},
        {{"0", "0", "1-"}, kExitBadInput, "keine Berechnung möglich\n"},
        {{"0", "0", "eins"}, kExitBadInput, "keine Berechnung möglich\n"},
        {{"0", "0", "0,000001"}, kExitBadInput, "keine Berechnung möglich\n"}, // finer than the grid
        {{"0", "0", "0"}, kExitBadInput, "Gleitkommadivision durch Null.\n"},
        {{"0", "-200", "0"}, kExitBadInput, "Ungültige Gleitkommaoperation.\n"},
        {{"1e9", "0", "1"}, kExitBadInput, "Integerüberlauf.\n"},
        {{"0", "1e3000", "1"}, kExitBadInput, "Gleitkommaüberlauf.\n"},
        {{"0", "0", "1", "--stuetzstellen", "9"},
         kExitBadInput,
         "Die Anzahl der Stützstellen muss zwischen 10 und 10000 liegen.\n"},
        {{"0", "0", "1", "--stuetzstellen=10001"},
         kExitBadInput,
         "Die Anzahl der Stützstellen muss zwischen 10 und 10000 liegen.\n"},
        {{"0", "0", "1", "--stuetzstellen", "viele"},
         kExitBadInput,
         "Das Argument ANZAHL („viele“) ist keine ganze Zahl.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Normal(c.arguments);
        const std::string call = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, c.status) << call;
        EXPECT_EQ(run.err, c.err) << call;
        EXPECT_EQ(run.out, "") << call;
    }
}

TEST(NormalCommand, WrongCallsShowItsCall) {
    const std::vector<std::string> calls[] = {
        {"0", "0"},
        {"0", "0", "1", "2"},
        {"0", "0", "1", "--stuetzstellen"},
        {"0", "0", "1", "--genau"},
    };
    for (const auto& arguments : calls) {
        const Outcome run = Normal(arguments);
        EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(arguments);
        EXPECT_NE(run.err.find("Aufruf: stochalon normal X MU SIGMA [--stuetzstellen ANZAHL]\n"),
                  std::string::npos);
    }
}

} // namespace
} // namespace stochalon
