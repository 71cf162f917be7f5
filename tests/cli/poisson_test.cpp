// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's Poisson value: the dialog's numbers and texts without a window.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

// Builds the call from exactly two strings, so every case here has the right number of arguments.
// The wrong counts are built directly in the usage test.
Outcome Poisson(const std::string& lambda, const std::string& k, char separator = '.') {
    return RunInProcess({"poisson", lambda, k}, separator);
}

// Very small results are printed in E notation rather than rounded to 0, with exponents down to
// E-3569. "1,0" read with ',' as the separator gives the same digits as "1" with '.'.
TEST(PoissonCommand, PrintsTheValueAsTheDialogWritesIt) {
    // The four fields are written in this order in each case: LAMBDA, K, the output separator and
    // the exact expected output.
    const struct {
        const char *lambda, *k;
        char separator;
        const char* out;
    } cases[] = {
        {"6", "25", '.', "P(X = k) = 4.54327148820597E-9\n"},
        {"1", "0", '.', "P(X = k) = 0.367879441171442\n"},
        {"1,0", "0", ',', "P(X = k) = 0,367879441171442\n"},
        {"6", "1754", '.', "P(X = k) = 9.44110915682624E-3569\n"},
        {"1000", "1000", ',', "P(X = k) = 0,0126146113487215\n"},
        {"1000", "1644", '.', "P(X = k) = 5.44505891786756E-78\n"},
        {"11390", "1000", '.', "P(X = k) = 2.01804561648341E-3458\n"},
        {"1e-5", "1754", '.', "P(X = k) = 0\n"},
    };
    // Cases are labelled by LAMBDA and K so that a failure names its inputs.
    for (const auto& c : cases) {
        const Outcome run = Poisson(c.lambda, c.k, c.separator);
        EXPECT_EQ(run.status, kExitOk) << c.lambda << " " << c.k;
        EXPECT_EQ(run.out, c.out) << c.lambda << " " << c.k;
        EXPECT_EQ(run.err, "");
    }
}

// All of these run with the default '.' separator. A K above the upper bound gets the extra
// "(keine Berechnung möglich!)", while a negative K does not. "." is refused as out of range
// rather than as no number, so it is read as a value, like 0. LAMBDA 1000 with K 1645 overflows,
// while K 1644 succeeds in the test above.
TEST(PoissonCommand, RejectionsAndFaultsGoToStandardErrorWithStatusOne) {
    const struct {
        const char *lambda, *k;
        const char* err;
    } cases[] = {
        // Each refusal names the argument and what it may be; the window's words follow.
        {"6", "1755",
         "Das Argument K („1755“) liegt außerhalb des erlaubten Bereichs 0 ≤ K ≤ 1754 (keine "
         "Berechnung möglich!).\n"},
        {"6", "-1", "Das Argument K („-1“) liegt außerhalb des erlaubten Bereichs 0 ≤ K ≤ 1754.\n"},
        {"", "25", "Das Argument LAMBDA („“) ist keine Zahl.\n"},
        {"sechs", "25", "Das Argument LAMBDA („sechs“) ist keine Zahl.\n"},
        {"1e5000", "25",
         "Das Argument LAMBDA („1e5000“) ist zu groß: Zahlen reichen bis etwa 1,19·10⁴⁹³².\n"},
        {"6", "", "Das Argument K („“) ist keine ganze Zahl.\n"},
        {"6", "2.5", "Das Argument K („2.5“) ist keine ganze Zahl.\n"},
        {"0", "5", "Das Argument LAMBDA („0“) liegt außerhalb des erlaubten Bereichs LAMBDA > 0.\n"},
        {".", "5", "Das Argument LAMBDA („.“) liegt außerhalb des erlaubten Bereichs LAMBDA > 0.\n"},
        {"-1", "3", "Das Argument LAMBDA („-1“) liegt außerhalb des erlaubten Bereichs LAMBDA > 0.\n"},
        // Within the ranges, the arithmetic's own fault.
        {"1000", "1645", "Gleitkommaüberlauf.\n"},
    };
    // Each refusal must give kExitBadInput, the exact message and no output.
    for (const auto& c : cases) {
        const Outcome run = Poisson(c.lambda, c.k);
        EXPECT_EQ(run.status, kExitBadInput) << c.lambda << " " << c.k;
        EXPECT_EQ(run.err, c.err) << c.lambda << " " << c.k;
        EXPECT_EQ(run.out, "");
    }
}

// The first element is spelled as std::vector so that the braced list deduces one element type for
// the range-for.
TEST(PoissonCommand, WrongCallsGetTheUsageThatListsIt) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"poisson", "6"}, {"poisson", "6", "25", "1"}}) {
        const Outcome run = RunInProcess(args);
        EXPECT_EQ(run.status, kExitUsage);
        // Only the usage line for this subcommand is searched for, so it may sit in a longer usage
        // text.
        EXPECT_NE(run.err.find("stochalon poisson LAMBDA K"), std::string::npos);
        EXPECT_EQ(run.out, "");
    }
    // "--hilfe" is no failure. It exits with kExitOk and writes the usage to the output stream,
    // not to the error stream.
    const Outcome help = RunInProcess({"--hilfe"});
    EXPECT_EQ(help.status, kExitOk);
    EXPECT_NE(help.out.find("stochalon poisson LAMBDA K"), std::string::npos);
}

} // namespace
} // namespace stochalon
