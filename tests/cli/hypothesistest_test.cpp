// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// The command line's significance test: "hypothesentest".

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
    return RunInProcess(args, separator);
}

// The rejection region's probability under p₀ is the Fehler 1. Art. On the left, P(X ≤ 41) =
// 0.0443 ≤ 0.05, the value verteilung gives for --bis 41, and X ≥ 59 mirrors it on the right. The
// two-sided test splits α, giving X ≤ 39 or X ≥ 61 with 0.0352 in total. Fehler 2. Art and Güte
// appear only with p₁ and add to 1: 0.0876780984832942 + 0.912321901516706.
TEST(HypothesisTestCommand, PrintsTheRegionsAndTheErrorsOfEachSide) {
    const struct {
        std::vector<std::string> args;
        char separator;
        const char* out;
    } cases[] = {
        {{"hypothesentest", "100", "0,5", "0,05", "links"},
         ',',
         "Ablehnungsbereich: X ≤ 41\nAnnahmebereich: 42 ≤ X ≤ 100\nFehler 1. Art = 0,0443130400570338\n"},
        {{"hypothesentest", "100", "0.5", "0.05", "rechts", "0.65"},
         '.',
         "Ablehnungsbereich: X ≥ 59\nAnnahmebereich: 0 ≤ X ≤ 58\nFehler 1. Art = 0.0443130400570338\n"
         "Fehler 2. Art = 0.0876780984832942\nGüte = 0.912321901516706\n"},
        {{"hypothesentest", "100", "0,5", "0,05", "beidseitig", "0,4"},
         ',',
         "Ablehnungsbereich: X ≤ 39 oder X ≥ 61\nAnnahmebereich: 40 ≤ X ≤ 60\nFehler 1. Art = "
         "0,0352002002177048\n"
         "Fehler 2. Art = 0,537906617651606\nGüte = 0,462093382348394\n"},
        // α/2 leaves no room on either side: the test never rejects.
        {{"hypothesentest", "10", "0,5", "0,001", "beidseitig", "0,1"},
         ',',
         "Ablehnungsbereich: leer\nAnnahmebereich: 0 ≤ X ≤ 10\nFehler 1. Art = 0\nFehler 2. Art = 1\nGüte = "
         "0\n"},
        // A power far below 1e-308 keeps its digits; a p₁ outside H₁ is computed all the same.
        {{"hypothesentest", "16000", "0,5", "0,05", "links", "0,9"},
         ',',
         "Ablehnungsbereich: X ≤ 7895\nAnnahmebereich: 7896 ≤ X ≤ 16000\nFehler 1. Art = 0,0492361987262541\n"
         "Fehler 2. Art = 1\nGüte = 2,98995187934512E-3653\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = Command(c.args, c.separator);
        EXPECT_EQ(run.status, kExitOk) << ::testing::PrintToString(c.args);
        // The output is compared whole, so the absence of the error-2 lines without p₁ is checked
        // too.
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
}

// Values that parse but fall outside their range, and a side other than links, rechts or
// beidseitig, are bad input. A missing or surplus argument is a usage error.
TEST(HypothesisTestCommand, BadValuesAreNamedInGermanAndAWrongCallGetsTheUsage) {
    ExpectFailures({
        {{"hypothesentest", "0", "0.5", "0.05", "links"}, kExitBadInput, "n muss mindestens 1 sein.\n"},
        {{"hypothesentest", "16001", "0.5", "0.05", "links"},
         kExitBadInput,
         "n darf höchstens 16000 sein.\n"},
        {{"hypothesentest", "100", "1", "0.05", "links"}, kExitBadInput, "p₀ muss kleiner als 1 sein.\n"},
        {{"hypothesentest", "100", "0.5", "0", "links"}, kExitBadInput, "α muss größer als 0 sein.\n"},
        {{"hypothesentest", "100", "0.5", "0.05", "links", "1.5"},
         kExitBadInput,
         "p₁ darf höchstens 1 sein.\n"},
        {{"hypothesentest", "100", "0.5", "0.05", "oben"},
         kExitBadInput,
         "Das Argument SEITE („oben“) muss links, rechts oder beidseitig sein.\n"},
        {{"hypothesentest", "100", "x", "0.05", "links"},
         kExitBadInput,
         "Das Argument P0 („x“) ist keine Zahl.\n"},
        {{"hypothesentest", "100", "0.5", "0.05"}, kExitUsage, "Das Argument SEITE fehlt.\n"},
        {{"hypothesentest", "100", "0.5", "0.05", "links", "0.4", "7"},
         kExitUsage,
         "Zu viele Argumente, das erste überzählige ist „7“.\n"},
    });
}

TEST(HypothesisTestCommand, HelpNamesItAndTheProgramEndsWithItsStatus) {
    EXPECT_NE(Command({"--hilfe"}).out.find("stochalon hypothesentest N P0 ALPHA SEITE [P1]"),
              std::string::npos);
    // Runs the built program through the shell with both streams discarded, so the status checked
    // is the real process exit code. WEXITSTATUS extracts it from what std::system returns.
    // STOCHALON_EXECUTABLE must expand to a string literal for the concatenation, and the
    // redirection needs a POSIX shell.
    const auto status = [](const std::string& arguments) {
        const int raw = std::system((STOCHALON_EXECUTABLE " " + arguments + " >/dev/null 2>&1").c_str());
        return WEXITSTATUS(raw);
    };
    // One call for each status: a valid two-sided test, an unknown side, and too few arguments.
    EXPECT_EQ(status("hypothesentest 100 0.5 0.05 beidseitig 0.6"), kExitOk);
    EXPECT_EQ(status("hypothesentest 100 0.5 0.05 seitlich"), kExitBadInput);
    EXPECT_EQ(status("hypothesentest 100 0.5"), kExitUsage);
}

} // namespace
} // namespace stochalon
