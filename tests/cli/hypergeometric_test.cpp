// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// `stochalon hypergeometrisch GESAMT MARKIERT GEZOGEN TREFFER`: the dialog's values and messages without a
// window.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// Puts the command name before the four values and uses '.' unless a case names another separator.
Outcome Hypergeometric(std::vector<std::string> values, char separator = '.') {
    values.insert(values.begin(), "hypergeometrisch");
    return RunInProcess(values, separator);
}

// For 10 4 3 2, C(4,2)·C(6,1)/C(10,3) = 6·6/120 = 0.3; with 0 hits it is C(6,3)/120 = 20/120 ≈
// 0.1667. Drawing 5 of 10 with 8 marked takes at least 3 marked, so 1 hit has probability 0. With
// nothing marked or nothing drawn, 0 hits is certain. Six of six in 49 is 1/C(49,6) ≈ 7.15E-8,
// written with an exponent. The last row must give the same 0.3 as the first.
TEST(HypergeometricCommand, PrintsTheProbabilityAsTheDialogWritesIt) {
    const struct {
        std::vector<std::string> values;
        char separator;
        const char* out;
    } cases[] = {
        {{"10", "4", "3", "2"}, '.', "P(X = k) = 0.3\n"},
        {{"10", "4", "3", "2"}, ',', "P(X = k) = 0,3\n"},
        {{"49", "6", "6", "6"}, ',', "P(X = k) = 7,15112384201852E-8\n"},
        {{"49", "6", "6", "3"}, '.', "P(X = k) = 0.0176504038668701\n"},
        {{"10", "8", "5", "1"}, '.', "P(X = k) = 0\n"},
        {{"16000", "8000", "8000", "4000"}, '.', "P(X = k) = 0.0126150712647776\n"},
        {{"10", "4", "3", "0"}, '.', "P(X = k) = 0.166666666666667\n"},
        {{"10", "0", "3", "0"}, '.', "P(X = k) = 1\n"},
        {{"10", "4", "0", "0"}, '.', "P(X = k) = 1\n"},
        {{"$A", "+4", "0x3", " 2"}, '.', "P(X = k) = 0.3\n"}, // whole numbers as the fields read them
    };
    for (const auto& c : cases) {
        const Outcome run = Hypergeometric(c.values, c.separator);
        const std::string call = ::testing::PrintToString(c.values);
        EXPECT_EQ(run.status, kExitOk) << call;
        // The whole output is compared, so nothing may follow the one probability line.
        EXPECT_EQ(run.out, c.out) << call;
        EXPECT_EQ(run.err, "") << call;
    }
}

// Each message names the argument, quotes what was typed and gives its range. MARKIERT and GEZOGEN
// are bounded by GESAMT, and TREFFER by both MARKIERT and GEZOGEN, as 10 4 5 5 and 10 4 3 4 show.
// "(fehlerhafte Eingabe!)" appears only for numbers the window's fields can hold. 4294967296 and
// -10 get the range without it, while the 21-digit value is not read as a whole number at all.
TEST(HypergeometricCommand, BadInputGetsAGermanMessageAndStatusOne) {
    const struct {
        std::vector<std::string> values;
        const char* err;
    } cases[] = {
        // The window's one "fehlerhafte Eingabe!" follows the argument it is about and its bound.
        {{"0", "4", "3", "2"},
         "Das Argument GESAMT („0“) liegt außerhalb des erlaubten Bereichs 1 ≤ GESAMT ≤ 16000 (fehlerhafte "
         "Eingabe!).\n"},
        {{"16001", "4", "3", "2"},
         "Das Argument GESAMT („16001“) liegt außerhalb des erlaubten Bereichs 1 ≤ "
         "GESAMT ≤ 16000 (fehlerhafte Eingabe!).\n"},
        {{"10", "11", "3", "2"},
         "Das Argument MARKIERT („11“) liegt außerhalb des erlaubten Bereichs 0 ≤ "
         "MARKIERT ≤ GESAMT = 10 (fehlerhafte Eingabe!).\n"},
        {{"10", "4", "5", "5"},
         "Das Argument TREFFER („5“) liegt außerhalb des erlaubten Bereichs 0 ≤ TREFFER "
         "≤ MARKIERT = 4 und TREFFER ≤ GEZOGEN = 5 (fehlerhafte Eingabe!).\n"},
        {{"10", "4", "11", "2"},
         "Das Argument GEZOGEN („11“) liegt außerhalb des erlaubten Bereichs 0 ≤ "
         "GEZOGEN ≤ GESAMT = 10 (fehlerhafte Eingabe!).\n"},
        {{"10", "4", "3", "4"},
         "Das Argument TREFFER („4“) liegt außerhalb des erlaubten Bereichs 0 ≤ TREFFER "
         "≤ MARKIERT = 4 und TREFFER ≤ GEZOGEN = 3 (fehlerhafte Eingabe!).\n"},
        {{"10", "123456789012345678901", "3", "2"},
         "Das Argument MARKIERT („123456789012345678901“) ist keine ganze Zahl.\n"},
        // Numbers the window's fields cannot hold: the window faults, the command names them.
        {{"10", "4294967296", "3", "2"},
         "Das Argument MARKIERT („4294967296“) liegt außerhalb des erlaubten Bereichs 0 ≤ MARKIERT ≤ GESAMT "
         "= "
         "10.\n"},
        {{"-10", "4", "3", "2"},
         "Das Argument GESAMT („-10“) liegt außerhalb des erlaubten Bereichs 1 ≤ GESAMT ≤ 16000.\n"},
        {{"zehn", "4", "3", "2"}, "Das Argument GESAMT („zehn“) ist keine ganze Zahl.\n"},
        {{"10", "4", "3.", "2"}, "Das Argument GEZOGEN („3.“) ist keine ganze Zahl.\n"},
        {{"10", "4", "3", ""}, "Das Argument TREFFER („“) ist keine ganze Zahl.\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Hypergeometric(c.values);
        const std::string call = ::testing::PrintToString(c.values);
        EXPECT_EQ(run.status, kExitBadInput) << call;
        EXPECT_EQ(run.err, c.err) << call;
        // A refused call writes nothing to standard output.
        EXPECT_EQ(run.out, "") << call;
    }
}

// Three or five values are a usage error whose error text repeats the usage line. The help, taken
// here from RunCommandLine with its own streams, must list the same line.
TEST(HypergeometricCommand, AWrongCallShowsItsCall) {
    for (const std::vector<std::string>& values :
         {std::vector<std::string>{"10", "4", "3"}, std::vector<std::string>{"10", "4", "3", "2", "1"}}) {
        const Outcome run = Hypergeometric(values);
        EXPECT_EQ(run.status, kExitUsage);
        EXPECT_NE(run.err.find("stochalon hypergeometrisch GESAMT MARKIERT GEZOGEN TREFFER"),
                  std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    std::ostringstream help, err;
    // ASSERT ends the test if --hilfe fails, since searching its text would then prove nothing.
    ASSERT_EQ(RunCommandLine({"--hilfe"}, help, err, '.'), kExitOk);
    EXPECT_NE(help.str().find("stochalon hypergeometrisch GESAMT MARKIERT GEZOGEN TREFFER"),
              std::string::npos);
}

} // namespace
} // namespace stochalon
