// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Stochalon authors

// "--rechenweg" on the binomial questions' commands: the results exactly as without the
// option, a blank line, then the working the window shows, as plain text.

#include "app/commandline.h"
#include "tests/cli/run_in_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stochalon {
namespace {

TEST(WorkingOption, FollowsTheResultsWithTheWindowsWorking) {
    const struct {
        std::vector<std::string> args;
        const char* line; // a whole line of the working
    } cases[] = {
        {{"hypothesentest", "100", "0,5", "0,05", "links"},
         "Entscheidungsregel: Ist X ≤ 41, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt."},
        {{"hypothesentest", "100", "0,5", "0,05", "rechts", "0,6"},
         "Fehler 2. Art: β = P(0 ≤ X ≤ 58 | p = 0,6) = F(100; 0,6; 58) ≈ 0,3775"},
        {{"hypothesentest", "100", "0,5", "0,05", "beidseitig"},
         "Entscheidungsregel: Ist X ≤ 39 oder X ≥ 61, wird H₀ abgelehnt; sonst wird H₀ nicht abgelehnt."},
        {{"ablehnungsbereich", "100", "0,5", "0,05"},
         "F(100; 0,5; 41) ≈ 0,0443 ≤ 0,05 < F(100; 0,5; 42) ≈ 0,0666 ⇒ k = 41"},
        {{"mindestens", "1/6", "1", "0,9"},
         "1 − F(12; 1/6; 0) ≈ 0,8878 < 0,9 ≤ 1 − F(13; 1/6; 0) ≈ 0,9065 ⇒ n = 13"},
        // P(X ≤ 2) = 1/2 exactly for five fair trials: "=" on both sides.
        {{"hoechstens", "0,5", "2", "0,5"}, "F(6; 0,5; 2) ≈ 0,3438 < 0,5 = F(5; 0,5; 2) = 0,5 ⇒ n = 5"},
        {{"quantil", "100", "0,5", "0,95"},
         "F(100; 0,5; 57) ≈ 0,9334 < 0,95 ≤ F(100; 0,5; 58) ≈ 0,9557 ⇒ k = 58"},
        {{"intervall", "100", "0,5", "41", "59"},
         "zwischen 41 und 59: P(41 ≤ X ≤ 59) = P(X ≤ 59) − P(X ≤ 40) = F(100; 0,5; 59) − F(100; 0,5; 40) ≈ "
         "0,9716 "
         "− 0,0284 ≈ 0,9431"},
        {{"sigmaumgebung", "100", "0,5"},
         "μ ± 1,96σ = 50 ± 9,8 ⇒ 40,2 ≤ X ≤ 59,8 ⇒ 41 ≤ X ≤ 59; P(41 ≤ X ≤ 59) = F(100; 0,5; 59) − F(100; "
         "0,5; "
         "40) ≈ 0,9431"},
        {{"konfidenzintervall", "100", "25"},
         "γ = 95 % ⇒ c = 1,96 (gerundeter Wert der Schulbücher; genau: c = 1,95996398454005)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const Outcome plain = RunInProcess(c.args, ',');
        std::vector<std::string> asked = c.args;
        asked.insert(asked.begin() + 1, "--rechenweg"); // an option may stand anywhere
        const Outcome working = RunInProcess(asked, ',');
        ASSERT_EQ(working.status, kExitOk);
        EXPECT_EQ(working.err, "");
        ASSERT_EQ(working.out.substr(0, plain.out.size() + 1), plain.out + "\n");
        EXPECT_NE(working.out.find(std::string("\n").append(c.line).append("\n"), plain.out.size()),
                  std::string::npos)
            << working.out;
    }
}

TEST(WorkingOption, WritesTheTrialTableInAlignedColumns) {
    const Outcome run = RunInProcess({"mindestens", "1/6", "1", "0,9", "--rechenweg"}, '.');
    EXPECT_EQ(run.out, "n = 13\n"
                       "P(X ≥ 1) = 0.906536121012821 für n = 13\n"
                       "P(X ≥ 1) = 0.887843345215385 für n = 12\n"
                       "\n"
                       "  n    P(X ≥ 1) = 1 − F(n; 1/6; 0)   Vergleich mit Mindestwahrscheinlichkeit\n"
                       "  10   0.8385                        < 0.9\n"
                       "  11   0.8654                        < 0.9\n"
                       "  12   0.8878                        < 0.9\n"
                       "→ 13   0.9065                        > 0.9\n"
                       "  14   0.9221                        > 0.9\n"
                       "  15   0.9351                        > 0.9\n"
                       "  16   0.9459                        > 0.9\n"
                       "1 − F(12; 1/6; 0) ≈ 0.8878 < 0.9 ≤ 1 − F(13; 1/6; 0) ≈ 0.9065 ⇒ n = 13\n");
}

} // namespace
} // namespace stochalon
