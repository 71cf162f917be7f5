// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's ranges of the binomial distribution: "intervall" and "ablehnungsbereich".

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace stochalon {
namespace {

// The German separator unless a case names another.
Outcome Command(const std::vector<std::string>& args, char separator = ',') {
    // Runs the command line inside the test's own process through RunInProcess and returns its
    // Outcome, whose status, out and err the cases read; `separator` is the decimal separator the
    // output is printed with.
    return RunInProcess(args, separator);
}

// The five lines always come in this order: the range probability, the tail up to b, the tail from
// a, then the mean and the standard deviation.
TEST(RangeCommands, IntervalPrintsFiveLinesWithTheGivenBounds) {
    // With n = 100 and p = 0.3, μ = n·p = 30 and σ = √(n·p·(1−p)) = √21 ≈ 4.58257569495584, which
    // are the last two lines.
    EXPECT_EQ(Command({"intervall", "100", "0,3", "25", "35"}).out, "P(25 ≤ X ≤ 35) = 0,770351212276761\n"
                                                                    "P(X ≤ 35) = 0,883921393980943\n"
                                                                    "P(X ≥ 25) = 0,886429818295818\n"
                                                                    "μ = 30\n"
                                                                    "σ = 4,58257569495584\n");
    // A far tail keeps its digits; "." and "," both read as the decimal separator.
    EXPECT_EQ(Command({"intervall", "16000", "0.5", "15000", "16000"}, '.').out,
              "P(15000 ≤ X ≤ 16000) = 1.64343644750326E-3194\n"
              "P(X ≤ 16000) = 1\n"
              "P(X ≥ 15000) = 1.64343644750326E-3194\n"
              "μ = 8000\n"
              "σ = 63.2455532033676\n");
    // The smallest n. With n = 1 and p = 0.5, P(X = 0) = 0.5, μ = 0.5 and σ = √(1·0.5·0.5) = 0.5.
    // P(X ≥ 0) covers the whole distribution, so it is 1.
    EXPECT_EQ(Command({"intervall", "1", "0.5", "0", "0"}).out,
              "P(0 ≤ X ≤ 0) = 0,5\nP(X ≤ 0) = 0,5\nP(X ≥ 0) = 1\nμ = 0,5\nσ = 0,5\n");
}

// A p at an end of the extended range, or next to 1, is answered with values as any other;
// the library's P(X = k) overflows there, which the commands must not pass on.
TEST(RangeCommands, ExtremePAreAnsweredWithValues) {
    // Each case pairs a full argument list with the exact standard output expected for it.
    const struct {
        // The sub-command and its arguments. args[2] is p in every case, and it labels a failing
        // case.
        std::vector<std::string> args;
        const char* out;
    } cases[] = {
        {{"intervall", "100", "1e-4930", "25", "35"},
         "P(25 ≤ X ≤ 35) = 0\nP(X ≤ 35) = 1\nP(X ≥ 25) = 0\nμ = 1E-4928\nσ = 1E-2464\n"},
        {{"intervall", "100", "1e-4950", "0", "1"},
         "P(0 ≤ X ≤ 1) = 1\nP(X ≤ 1) = 1\nP(X ≥ 0) = 1\nμ = 0\nσ = 1,04573412470128E-2474\n"},
        {{"intervall", "100", "0,9999999999999999999", "25", "35"},
         "P(25 ≤ X ≤ 35) = 2,09704866200076E-1206\nP(X ≤ 35) = 2,09704866200076E-1206\nP(X ≥ 25) = 1\n"
         "μ = 100\nσ = 3,2927225399136E-9\n"},
        {{"ablehnungsbereich", "100", "1e-4930", "0,05"},
         "links: leer\nrechts: X ≥ 1 (P = 1E-4928)\nbeidseitig: X ≥ 1 (P = 1E-4928)\n"},
        {{"verteilung", "binomial", "100", "1e-4930", "--gleich", "1"},
         "P(X = 1) = 1E-4928\nE(X) = 1E-4928\nσ = 1E-2464\n"},
    };
    // Walks every case, so one wrong case does not stop the check of the others.
    for (const auto& [args, out] : cases) {
        const Outcome run = Command(args);
        // The status is checked apart from the text, so a failure shows standard error next to the
        // p that caused it.
        EXPECT_EQ(run.status, 0) << args[2] << ": " << run.err;
        EXPECT_EQ(run.out, out) << args[2];
    }
}

// Left, right and two-sided regions, including the ones printed as "leer".
TEST(RangeCommands, RejectionRegionsOnEachSide) {
    // With p = 0.5 the distribution is symmetric, so X ≤ 41 and X ≥ 59 carry the same probability.
    // The two-sided region has only α/2 = 0.025 on each side, so it shrinks to X ≤ 39 and X ≥ 61.
    EXPECT_EQ(Command({"ablehnungsbereich", "100", "0,5", "0,05"}).out,
              "links: X ≤ 41 (P = 0,0443130400570338)\n"
              "rechts: X ≥ 59 (P = 0,0443130400570338)\n"
              "beidseitig: X ≤ 39 oder X ≥ 61 (P = 0,0176001001088524 + 0,0176001001088524)\n");
    // α/2 leaves no room on either side.
    EXPECT_EQ(Command({"ablehnungsbereich", "10", "0.5", "0.001"}).out,
              "links: X ≤ 0 (P = 0,0009765625)\nrechts: X ≥ 10 (P = 0,0009765625)\nbeidseitig: leer\n");
    // With p near 0 only the right side exists.
    EXPECT_EQ(Command({"ablehnungsbereich", "16000", "1e-9", "0.05"}).out,
              "links: leer\nrechts: X ≥ 1 (P = 1,59998720086825E-5)\nbeidseitig: X ≥ 1 (P = "
              "1,59998720086825E-5)\n");
    // This is the mirror of p near 0. P(X ≤ 499) = 1 − 0.999999^500 ≈ 0.0005 stays within α/2 =
    // 0.005, so the left side fits both alone and two-sided. P(X ≥ 500) ≈ 0.9995 leaves no right
    // side.
    EXPECT_EQ(Command({"ablehnungsbereich", "500", "0.999999", "0.01"}).out,
              "links: X ≤ 499 (P = 0,000499875270705939)\nrechts: leer\n"
              "beidseitig: X ≤ 499 (P = 0,000499875270705939)\n");
}

// Each case lists the arguments, the expected exit status and the exact message. A value out of
// range ends with kExitBadInput. A missing argument ends with kExitUsage.
TEST(RangeCommands, BadInputIsNamedInGerman) {
    ExpectFailures({
        {{"intervall", "0", "0.3", "0", "0"}, kExitBadInput, "n muss mindestens 1 sein.\n"},
        {{"intervall", "16001", "0.3", "0", "0"}, kExitBadInput, "n darf höchstens 16000 sein.\n"},
        {{"intervall", "10", "1", "0", "0"}, kExitBadInput, "p muss kleiner als 1 sein.\n"},
        {{"intervall", "10", "0", "0", "0"}, kExitBadInput, "p muss größer als 0 sein.\n"},
        {{"intervall", "10", "0.3", "-1", "3"}, kExitBadInput, "a darf nicht negativ sein.\n"},
        {{"intervall", "10", "0.3", "11", "11"}, kExitBadInput, "a darf höchstens n sein.\n"},
        {{"intervall", "10", "0.3", "5", "4"}, kExitBadInput, "b darf nicht kleiner als a sein.\n"},
        {{"intervall", "10", "0.3", "5", "x"}, kExitBadInput, "Das Argument B („x“) ist keine ganze Zahl.\n"},
        {{"intervall", "10", "0.3", "5"}, kExitUsage, "Das Argument B fehlt.\n"},
        {{"ablehnungsbereich", "10", "0.3", "0"}, kExitBadInput, "α muss größer als 0 sein.\n"},
        {{"ablehnungsbereich", "10", "0.3", "1,5"}, kExitBadInput, "α muss kleiner als 1 sein.\n"},
        {{"ablehnungsbereich", "10", "0.3", "fünf"},
         kExitBadInput,
         "Das Argument ALPHA („fünf“) ist keine Zahl.\n"},
        {{"ablehnungsbereich", "10", "0.3"}, kExitUsage, "Das Argument ALPHA fehlt.\n"},
        {{"ablehnungsbereich", "10", "0.3", "0.05", "7"},
         kExitUsage,
         "Zu viele Argumente, das erste überzählige ist „7“.\n"},
    });
}

// Both sub-commands are listed in the help under their call forms.
TEST(RangeCommands, HelpNamesBoth) {
    // Only standard output is read, because the help goes there.
    const std::string help = Command({"--hilfe"}).out;
    EXPECT_NE(help.find("stochalon intervall N P A B"), std::string::npos);
    EXPECT_NE(help.find("stochalon ablehnungsbereich N P ALPHA"), std::string::npos);
}

// The program's exit status, end to end.
TEST(RangeCommands, ExecutableExitStatus) {
    // Runs the built executable through the shell with both outputs thrown away, so only the exit
    // status counts.
    const auto status = [](const std::string& arguments) {
        const int raw = std::system((STOCHALON_EXECUTABLE " " + arguments + " >/dev/null 2>&1").c_str());
        // WEXITSTATUS takes the program's exit code out of the raw wait status that std::system
        // returns.
        return WEXITSTATUS(raw);
    };
    EXPECT_EQ(status("intervall 100 0.3 25 35"), kExitOk);
    EXPECT_EQ(status("ablehnungsbereich 100 0.5 0.05"), kExitOk);
    // b below a is bad input, not a wrong call, so the status is kExitBadInput rather than
    // kExitUsage.
    EXPECT_EQ(status("intervall 100 0.3 35 25"), kExitBadInput);
    // α = 0 is outside 0 < α < 1.
    EXPECT_EQ(status("ablehnungsbereich 100 0.5 0"), kExitBadInput);
}

} // namespace
} // namespace stochalon
