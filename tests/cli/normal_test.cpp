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

// Puts the subcommand name in front so each case lists only what follows it. The vector is taken
// by value, so the insertion changes a copy and not the case table. The separator defaults to '.'
// and goes on to RunCommandLine as the user's decimal separator for the output. With ',' the case
// "--stuetzstellen=10000" prints 0,841344746068543 where '.' prints 0.841344746068543.
Outcome Normal(std::vector<std::string> arguments, char separator = '.') {
    arguments.insert(arguments.begin(), "normal");
    return RunInProcess(arguments, separator);
}

// Each case must exit with kExitOk, print exactly `out` and leave the error stream empty.
TEST(NormalCommand, PrintsPhiAndItsDeviationAsTheDialogWritesThem) {
    // Input is read the same way whatever the output separator is. "1,96" is read with '.' as the
    // separator, and "--stuetzstellen=10000" gives the same digits as the option and its value
    // given apart. The option may also come before X, MU and SIGMA. A lone "." is accepted as X
    // and prints the same lines as "0".
    const struct {
        std::vector<std::string> arguments;
        char separator;
        const char* out;
    } cases[] = {
        {{"0", "0", "1"}, '.', "Φ(x) = 0.5\nAbweichung = 0\n"},
        {{"1", "0", "1"}, '.', "Φ(x) = 0.84134474609543\nAbweichung = 2.7·10⁻¹¹\n"},
        {{"1", "0", "1", "--stuetzstellen", "10000"},
         '.',
         "Φ(x) = 0.841344746068543\nAbweichung = 1.1·10⁻¹⁹\n"},
        {{"1", "0", "1", "--stuetzstellen=10000"}, ',', "Φ(x) = 0,841344746068543\nAbweichung = 1,1·10⁻¹⁹\n"},
        {{"1,96", "0", "1"}, '.', "Φ(x) = 0.975002104846423\nAbweichung = 5.4·10⁻¹²\n"},
        {{"-1000", "0", "1"}, '.', "Φ(x) = 0\nAbweichung = 0\n"},
        {{"0", "0", "-1"}, '.', "Φ(x) = 0.5\nAbweichung = 0\n"},
        {{"-300", "-300", "1"}, '.', "Φ(x) = 0.5\nAbweichung = 0\n"},
        {{".", "0", "1"}, '.', "Φ(x) = 0.5\nAbweichung = 0\n"},
        {{"--stuetzstellen", "100", "4", "3", "2"},
         '.',
         "Φ(x) = 0.691462461275694\nAbweichung = 1.7·10⁻¹²\n"},
        // Far from μ, and a μ far from 0: no node count too large, no refusal.
        {{"0", "1e10", "1"}, '.', "Φ(x) = 0\nAbweichung = 0\n"},
        {{"1e9", "0", "1"}, '.', "Φ(x) = 1\nAbweichung = 6.0·10⁻¹⁹\n"},
        {{"1200", "1000", "100", "--stuetzstellen", "10000"},
         '.',
         "Φ(x) = 0.977249868051821\nAbweichung = 2.7·10⁻¹⁸\n"},
    };
    // Every case is checked in full even after one fails, because EXPECT_EQ, unlike ASSERT_EQ,
    // does not leave the loop.
    for (const auto& c : cases) {
        const Outcome run = Normal(c.arguments, c.separator);
        // Renders the argument vector so that each failed expectation names the call it came from.
        const std::string call = ::testing::PrintToString(c.arguments);
        // The error text is streamed as well, so an unexpected refusal shows its own message.
        EXPECT_EQ(run.status, kExitOk) << call << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << call;
        EXPECT_EQ(run.err, "") << call;
    }
}

// Faults of the floating-point arithmetic are checked here beside refused arguments. They end with
// the same kExitBadInput status and print one German line each. Examples are a σ of 0
// ("Gleitkommadivision durch Null.") and a MU of 1e3000 ("Gleitkommaüberlauf.").
TEST(NormalCommand, BadInputAndFaults) {
    // The message echoes σ in the separator of the case: "0,01" under ','. A small σ is written in
    // E notation, as "1E-6".
    const struct {
        std::vector<std::string> arguments;
        char separator;
        const char* err;
    } cases[] = {
        {{"", "0", "1"}, '.', "Das Argument X („“) ist keine Zahl.\n"},
        {{"0", "-", "1"}, '.', "Das Argument MU („-“) ist keine Zahl.\n"},
        {{"0", "0", "1-"}, '.', "Das Argument SIGMA („1-“) ist keine Zahl.\n"},
        {{"0", "0", "eins"}, '.', "Das Argument SIGMA („eins“) ist keine Zahl.\n"},
        // Infinite numbers, and a difference or square that would be, are refused before any arithmetic.
        {{"1,96", "0", "1e5000"},
         '.',
         "Das Argument SIGMA („1e5000“) ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        {{"1,96", "0", "-1e5000"},
         '.',
         "Das Argument SIGMA („-1e5000“) ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        {{"1e5000", "1e5000", "1"},
         '.',
         "Das Argument X („1e5000“) ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        {{"0", "1e5000", "1"},
         '.',
         "Das Argument MU („1e5000“) ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        {{"1e4932", "-1e4932", "1"},
         '.',
         "Die Differenz X − MU ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        {{"0", "0", "1e2467"},
         '.',
         "Das Quadrat von SIGMA („1e2467“) ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        // A grid too coarse for σ: what it needs.
        {{"0.5", "0", "0.3", "--stuetzstellen", "10"},
         '.',
         "Für σ = 0.3 sind mindestens 14 Stützstellen nötig.\n"},
        {{"0", "0", "0,01"}, ',', "Für σ = 0,01 sind mindestens 400 Stützstellen nötig.\n"},
        {{"0", "0", "0,000001"},
         '.',
         "Für σ = 1E-6 reichen auch 10000 Stützstellen nicht; bitte x, μ und σ in einer kleineren Einheit "
         "angeben.\n"},
        {{"0", "0", "0"}, '.', "Gleitkommadivision durch Null.\n"},
        {{"0", "-200", "0"}, '.', "Ungültige Gleitkommaoperation.\n"},
        {{"0", "1e3000", "1"}, '.', "Gleitkommaüberlauf.\n"},
        {{"0", "0", "1", "--stuetzstellen", "9"},
         '.',
         "Die Anzahl der Stützstellen muss zwischen 10 und 10000 liegen.\n"},
        {{"0", "0", "1", "--stuetzstellen=10001"},
         '.',
         "Die Anzahl der Stützstellen muss zwischen 10 und 10000 liegen.\n"},
        {{"0", "0", "1", "--stuetzstellen", "viele"},
         '.',
         "Das Argument ANZAHL („viele“) ist keine ganze Zahl.\n"},
    };
    // The status must be kExitBadInput, the error text must match in full, and no partial result
    // may reach the output.
    for (const auto& c : cases) {
        const Outcome run = Normal(c.arguments, c.separator);
        const std::string call = ::testing::PrintToString(c.arguments);
        EXPECT_EQ(run.status, kExitBadInput) << call;
        EXPECT_EQ(run.err, c.err) << call;
        EXPECT_EQ(run.out, "") << call;
    }
}

// These calls have too few or too many positional arguments, an option with no value, or an
// unknown option. Each must give kExitUsage.
TEST(NormalCommand, WrongCallsShowItsCall) {
    const std::vector<std::string> calls[] = {
        {"0", "0"},
        {"0", "0", "1", "2"},
        {"0", "0", "1", "--stuetzstellen"},
        {"0", "0", "1", "--genau"},
    };
    for (const auto& arguments : calls) {
        const Outcome run = Normal(arguments);
        // Only the presence of the usage line is checked with find, so other text may come before
        // or after it on the error stream.
        EXPECT_EQ(run.status, kExitUsage) << ::testing::PrintToString(arguments);
        EXPECT_NE(run.err.find("Aufruf: stochalon normal X MU SIGMA [--stuetzstellen ANZAHL]\n"),
                  std::string::npos);
    }
}

} // namespace
} // namespace stochalon
